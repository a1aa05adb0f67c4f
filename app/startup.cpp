#include "app/startup.h"

#include <cstdio>
#include <future>

#include "app/calc_frame.h"
#include "app/calculator_style.h"
#include "frontend/calculator.h"
#include "panes/label_face.h"
#include "panes/mask_cache.h"
#include "panes/pane_fonts.h"
#include "panes/theme.h"
#include "prefs/input_method_dialog.h"
#include "platform/registry.h"

namespace tallix {

StartedCalculator StartCalculator(const std::filesystem::path& storePath) {
    // Reading the store and the fonts' first set-up both take a while and
    // need nothing of each other, so the store is opened and the state loaded
    // beside the font set-up. Nothing else touches the records until the
    // load has ended. The first paint's label masks and the labels' typeface
    // are read there too, after the store: they need neither the toolkit's
    // fonts nor the state, and nothing reads them before the load has ended.
    MaskCache& masks = LabelMaskCache();
    std::future<bool> loaded = std::async(std::launch::async, [&storePath, &masks] {
        // A store that cannot be opened still lets the calculator run on its
        // defaults; the reason goes to the terminal that started it, and the
        // window says so at the first key that cannot be saved.
        const CalculatorStart start = OpenCalculator(storePath, RegistryRoot(), StoreHold::PerCommand);
        if (!start.store.ok) std::fprintf(stderr, "tallix: the state cannot be saved: %s\n", start.store.reason.c_str());
        masks.Read();
        ReadLabelTypefaces();
        return start.earlierPreferences;
    });
    RegisterBundledFonts();
    StartedCalculator started;
    started.firstStart = !loaded.get();
    BuildThemes();
    UseCalculatorStyle();
    started.frame = std::make_unique<CCalcFrame>();
    started.frame->show();
    return started;
}

void RunFirstStartDialog(CCalcFrame& frame) {
    CInputMethodDialog dialog(&frame);
    if (dialog.exec() != QDialog::Accepted) return;
    // Made on whatever another window or tallix-cli committed while the dialog was open.
    frame.commands().RunCommand([&] {
        dialog.Apply();
        frame.refreshAfterSettings();
    });
    if (dialog.preferencesChosen()) frame.openPreferences();
}

void EndCalculator(std::unique_ptr<CCalcFrame> frame) {
    if (frame) frame->saveWindowSettings();
    if (const StoreOutcome saved = SaveCalculator(); !saved.ok) {
        std::fprintf(stderr, "tallix: the state could not be saved: %s\n", saved.reason.c_str());
    }
    LabelMaskCache().Save();  // only a cache: a failure costs the next start a little time
    frame.reset();
    CloseCalculator();
    DestroyThemes();
}

}  // namespace tallix
