#include "app/calc_app.h"

#include <cstdio>

#include "app/calc_frame.h"
#include "app/unix_signals.h"
#include "engine/undo.h"
#include "panes/theme.h"
#include "platform/paths.h"
#include "prefs/input_method_dialog.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/state_io.h"

namespace tallix {

CCalcApp::CCalcApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("tallix");
    setApplicationDisplayName("Tallix");
    setOrganizationName("tallix");
    setQuitOnLastWindowClosed(true);
    auto* quitOnSignal = new UnixSignalQuit(this);
    connect(quitOnSignal, &UnixSignalQuit::quitRequested, this, &QApplication::quit);
    connect(this, &QApplication::aboutToQuit, this, &CCalcApp::exitInstance);
}

CCalcApp::~CCalcApp() { exitInstance(); }

bool CCalcApp::initInstance() {
    // A store that cannot be opened still lets the calculator run on its
    // defaults; the reason goes to the terminal that started it.
    if (!OpenStore(DefaultStorePath())) {
        std::fprintf(stderr, "tallix: the state cannot be saved: %s\n", LastStoreError().c_str());
    }
    RemoveObsoleteRegistryKey();
    const bool earlierPreferences = LoadState();
    BuildThemes();
    ResetUndo();

    frame_ = std::make_unique<CCalcFrame>();
    frame_->show();

    if (!earlierPreferences) {
        CInputMethodDialog dialog(frame_.get());
        if (dialog.exec() == QDialog::Accepted) {
            if (dialog.preferencesChosen()) frame_->openPreferences();
            frame_->refreshAfterSettings();
        }
    }
    return true;
}

void CCalcApp::exitInstance() {
    if (ended_) return;
    ended_ = true;
    if (frame_) frame_->saveWindowSettings();
    SaveState();
    frame_.reset();
    CloseStore();
    DestroyThemes();
}

}  // namespace tallix
