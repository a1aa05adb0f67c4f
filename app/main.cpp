#include "app/calc_app.h"

int main(int argc, char** argv) {
    tallix::CCalcApp app(argc, argv);
    if (!app.initInstance()) return 1;
    if (app.quitRequested()) {
        app.exitInstance();
        return 0;
    }
    return app.exec();
}
