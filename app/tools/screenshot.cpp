// Draws the calculator after a few keys into a PNG, for the user guide:
//   cmake --build --preset debug --target guide_screenshot
// Runs on a store of its own in a temporary folder, never on the user's.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/calc_frame.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    tallix::StartedCalculator run = tallix::StartCalculator((dir.path() + "/tallix.db").toStdString());
    run.frame->setZoom(2.0);
    run.frame->resize(480, 600);
    if (!QTest::qWaitForWindowExposed(run.frame.get())) return 1;
    QTest::keyClicks(run.frame.get(), "12.5*4+1234.5=");
    QApplication::processEvents();
    const bool saved = run.frame->grab().save(QString::fromLocal8Bit(argv[1]));
    tallix::EndCalculator(std::move(run.frame));
    return saved ? 0 : 1;
}
