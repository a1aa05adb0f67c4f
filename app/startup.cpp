#include "app/startup.h"

#include <cstdio>
#include <future>

#include "app/calc_frame.h"
#include "app/calculator_style.h"
#include "engine/undo.h"
#include "panes/mask_cache.h"
#include "panes/pane_fonts.h"
#include "panes/theme.h"
#include "prefs/input_method_dialog.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/state_io.h"

namespace tallix {

StartedCalculator StartCalculator(const std::filesystem::path& storePath) {
    // Reading the store and the fonts' first set-up both take a while and
    // need nothing of each other, so the store is opened and the state loaded
    // beside the font set-up. Nothing else touches the records until the
    // load has ended.
    std::future<bool> loaded = std::async(std::launch::async, [&storePath] {
        // A store that cannot be opened still lets the calculator run on its
        // defaults; the reason goes to the terminal that started it.
        if (!OpenStore(storePath)) {
            std::fprintf(stderr, "tallix: the state cannot be saved: %s\n", LastStoreError().c_str());
        }
        RemoveObsoleteRegistryKey();
        return LoadState();
    });
    RegisterBundledFonts();
    StartedCalculator started;
    started.firstStart = !loaded.get();
    BuildThemes();
    ResetUndo();
    UseCalculatorStyle();
    started.frame = std::make_unique<CCalcFrame>();
    started.frame->show();
    return started;
}

void RunFirstStartDialog(CCalcFrame& frame) {
    CInputMethodDialog dialog(&frame);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.preferencesChosen()) frame.openPreferences();
    frame.refreshAfterSettings();
}

void EndCalculator(std::unique_ptr<CCalcFrame> frame) {
    if (frame) frame->saveWindowSettings();
    SaveState();
    LabelMaskCache().Save();  // only a cache: a failure costs the next start a little time
    frame.reset();
    CloseStore();
    DestroyThemes();
}

}  // namespace tallix
