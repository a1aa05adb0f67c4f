// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calc_app.h"

#include "app/calc_frame.h"
#include "app/frame_accessible.h"
#include "app/startup.h"
#include "app/unix_signals.h"
#include "frontend/run_options.h"

namespace tallix {

CCalcApp::CCalcApp(int& argc, char** argv) : QApplication(argc, argv) {
    // Before a screen reader first asks for the application's windows.
    InstallFrameAccessibility();
    setApplicationName("tallix");
    setApplicationDisplayName("Tallix");
    setOrganizationName("tallix");
    // The desktop entry's name: Wayland compositors and docks match the
    // window to its entry and icon by it.
    setDesktopFileName("org.tallix.Tallix");
    auto* quitOnSignal = new UnixSignalQuit(this);
    connect(quitOnSignal, &UnixSignalQuit::QuitRequested, this, &CCalcApp::RequestQuit);
    connect(this, &QApplication::aboutToQuit, this, &CCalcApp::ExitInstance);
}

CCalcApp::~CCalcApp() { ExitInstance(); }

bool CCalcApp::InitInstance() {
    StartedCalculator started = StartCalculator(DefaultStorePath());
    frame_ = std::move(started.frame);
    RunStartDialogs(*frame_, started);
    return true;
}

// A signal can arrive while the first-start dialog runs its own loop, before
// the main loop exists; the flag lets main() end instead of starting it.
void CCalcApp::RequestQuit() {
    quitRequested_ = true;
    exit(0);
}

void CCalcApp::ExitInstance() {
    if (ended_) return;
    ended_ = true;
    workLost_ = !EndCalculator(std::move(frame_));
}

}  // namespace tallix
