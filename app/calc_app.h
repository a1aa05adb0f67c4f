// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: runs start-up once and the end of the run once,
// also when a signal or a logout ends the event loop.

#include <QApplication>
#include <memory>

namespace tallix {

class CCalcFrame;

class CCalcApp : public QApplication {
    Q_OBJECT
public:
    CCalcApp(int& argc, char** argv);
    ~CCalcApp() override;

    bool InitInstance();
    void ExitInstance();
    // A signal asked the program to end before its event loop ran.
    bool QuitRequested() const { return quitRequested_; }
    // The end of the run could not keep all of the work (said on standard error).
    bool WorkLost() const { return workLost_; }

private:
    void RequestQuit();

    std::unique_ptr<CCalcFrame> frame_;
    bool ended_ = false;
    bool quitRequested_ = false;
    bool workLost_ = false;
};

}  // namespace tallix
