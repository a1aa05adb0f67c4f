#pragma once
// The application object: start-up in order (store, obsolete key, state,
// themes, undo pool, frame, first-start dialog) and the save at the end.

#include <QApplication>
#include <memory>

namespace tallix {

class CCalcFrame;

class CCalcApp : public QApplication {
    Q_OBJECT
public:
    CCalcApp(int& argc, char** argv);
    ~CCalcApp() override;

    // Runs start-up; false when the program cannot start.
    bool initInstance();
    // Saves the state and releases what start-up took.
    void exitInstance();

    CCalcFrame* frame() const { return frame_.get(); }

private:
    std::unique_ptr<CCalcFrame> frame_;
    bool ended_ = false;
};

}  // namespace tallix
