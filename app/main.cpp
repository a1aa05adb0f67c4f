#include "app/calc_app.h"

int main(int argc, char** argv) {
    tallix::CCalcApp app(argc, argv);
    if (!app.initInstance()) return 1;
    return app.exec();
}
