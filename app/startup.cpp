// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace tallix {

StartedCalculator StartCalculator(const std::filesystem::path& storePath) {
    // Reading the store and the fonts' first set-up both take a while and
    // need nothing of each other, so the store is opened and the state loaded
    // beside the font set-up. Nothing else touches the records until the
    // load has ended. The first paint's label masks and the labels' typeface
    // are read there too, after the store: they need neither the toolkit's
    // fonts nor the state, and nothing reads them before the load has ended.
    MaskCache& masks = LabelMaskCache();
    std::future<CalculatorStart> loaded = std::async(std::launch::async, [&storePath, &masks] {
        // A store that cannot be opened still lets the calculator run, on
        // what can be read of it; the reason goes to the terminal that
        // started it, and the window says it once it is up.
        CalculatorStart start = OpenCalculator(storePath, RegistryFolder(), StoreHold::PerCommand);
        if (!start.store.ok)
            std::fprintf(stderr, "tallix: the state cannot be saved: %s\n", start.store.reason.c_str());
        masks.Read();
        ReadLabelTypefaces();
        return start;
    });
    RegisterBundledFonts();
    StartedCalculator started;
    started.start = loaded.get();
    started.firstStart = !started.start.earlierPreferences;
    BuildThemes();
    UseCalculatorStyle();
    started.frame = std::make_unique<CCalcFrame>();
    started.frame->show();
    return started;
}

void RunStartDialogs(CCalcFrame& frame, const StartedCalculator& started) {
    frame.Commands().SayStartProblems(started.start);
    if (started.firstStart) RunFirstStartDialog(frame);
}

void RunFirstStartDialog(CCalcFrame& frame) {
    bool preferencesChosen = false;
    {
        CInputMethodDialog dialog(&frame);
        if (dialog.exec() != QDialog::Accepted) return;
        // Made on whatever another window or tallix-cli committed while the dialog was open.
        frame.Commands().RunCommand([&] {
            dialog.Apply();
            frame.RefreshAfterSettings();
        });
        preferencesChosen = dialog.PreferencesChosen();
    }
    // The closed dialog is gone before the sheet opens, also for a screen reader.
    if (preferencesChosen) frame.OpenPreferences();
}

bool EndCalculator(std::unique_ptr<CCalcFrame> frame) {
    bool kept = true;
    if (frame) {
        frame->StopWatchingStore();
        // First, so that the window has let go of its line of waiting keys
        // when its size is kept.
        const size_t lost = frame->Commands().FinishPendingKeys();
        frame->SaveWindowSettings();
        if (lost > 0) {
            std::fprintf(stderr,
                         "tallix: another program kept the store busy: %zu key%s typed meanwhile could not be run "
                         "and %s lost\n",
                         lost, lost == 1 ? "" : "s", lost == 1 ? "is" : "are");
            kept = false;
        }
    }
    // After keys that could not run, the store was busy a moment ago, and
    // everything before them is in it already.
    if (const StoreOutcome saved = kept ? SaveCalculator() : StoreOutcome{}; !saved.ok) {
        std::fprintf(stderr, "tallix: the state could not be saved: %s\n", saved.reason.c_str());
        kept = false;
    }
    LabelMaskCache().Save();  // only a cache: a failure costs the next start a little time
    frame.reset();
    CloseCalculator();
    DestroyThemes();
    return kept;
}

}  // namespace tallix
