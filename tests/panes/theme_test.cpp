// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/records.h"
#include "panes/key_colors.h"
#include "panes/theme.h"

// Checks the theme list, the colours, options and measures that a theme sets, and the key colours
// derived from them. BuildThemes makes the list and ApplyTheme writes the chosen theme into the
// global colour table and frame metrics, which the tests then read back. ResolvedOption combines
// the applied theme with the view and the configuration words. All of this is global state, so
// init rebuilds it before each test and data row. Rgb is registered as a metatype so that it can
// be a column type in the data tables.
Q_DECLARE_METATYPE(tallix::Rgb)

namespace tallix {

// QCOMPARE finds this through the namespace of Rgb and uses it to print both colours when they
// differ. Qt frees the returned text.
char* toString(const Rgb& c) { return QTest::toString(QStringLiteral("%1 %2 %3").arg(c.red).arg(c.green).arg(c.blue)); }

class ThemeTest : public QObject {
    Q_OBJECT

    static Rgb Slot(int s) { return g_colorTable[static_cast<size_t>(s)]; }

private slots:
    // Builds the list without applying a theme, so tests that read colours or measures call
    // ApplyTheme themselves.
    void init() {
        ResetAllRecords();
        BuildThemes();
    }

    void listsTheEightThemesInOrder() {
        const char* names[] = {"Default Color",      "Default Grayscale", "Default B&W",      "Original Color",
                               "Original Grayscale", "Original B&W",      "Light Background", "Dark Background"};
        // A wrong count ends the test here, which keeps names[id - 1] below inside its eight
        // entries.
        QCOMPARE(ThemeCount(), 8);
        int id = 1;
        for (const CTheme* t = FirstTheme(); t; t = t->next.get(), ++id) {
            QCOMPARE(t->id, id);
            // The length is passed along with the pointer, so the name need not end in a null.
            QCOMPARE(QString::fromUtf8(t->Name().data(), static_cast<int>(t->Name().size())),
                     QString::fromUtf8(names[id - 1]));
            QCOMPARE(t->metrics, &g_frameMetrics);
            QCOMPARE(t->colors, &g_colorTable);
        }
        // The id is raised once more after the last theme, so eight themes leave it at 9.
        QCOMPARE(id, 9);
        // Null is accepted as a starting point and leads to theme 2, the one after the first.
        QCOMPARE(NextTheme(nullptr), FindTheme(2));
    }

    void selectReadsZeroAsOneAndKeepsTheCurrentForUnknownIds() {
        QCOMPARE(CurrentTheme()->id, 1);
        QCOMPARE(SelectTheme(7)->id, 7);
        // There is no theme 42, so the choice of 7 made just before stays in force.
        QCOMPARE(SelectTheme(42)->id, 7);
        QCOMPARE(SelectTheme(0)->id, 1);
    }

    void namesAreCutAtThirtyTwoCharacters() {
        // The name given has 26 letters and 10 digits, 36 characters, of which 32 are kept.
        const CTheme t(9, "abcdefghijklmnopqrstuvwxyz0123456789");
        QCOMPARE(t.Name().size(), size_t{32});
    }

    void removeUnlinksAndClearsBaseReferences() {
        CTheme* four = FindTheme(4);
        FindTheme(5)->base = four;
        FindTheme(5)->baseId = 4;
        // The theme is made current before it is removed, to show that the choice falls back to
        // theme 1.
        SelectTheme(4);
        // The pointer four must not be used after this call; the checks below look themes up again
        // by id.
        RemoveTheme(four);
        QCOMPARE(ThemeCount(), 7);
        QVERIFY(FindTheme(4) == nullptr);
        QVERIFY(FindTheme(5)->base == nullptr);
        QCOMPARE(FindTheme(5)->baseId, 0);
        QCOMPARE(FindTheme(3)->next.get(), FindTheme(5));
        QCOMPARE(CurrentTheme()->id, 1);
    }

    void appliedColours_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Rgb>("expected");
        QTest::newRow("1 standard face") << 1 << 17 << Rgb{51, 51, 153};
        QTest::newRow("1 negative numbers") << 1 << 10 << Rgb{153, 0, 0};
        QTest::newRow("2 clear face") << 2 << 29 << Rgb{102, 102, 102};
        QTest::newRow("3 number face") << 3 << 25 << Rgb{255, 255, 255};
        QTest::newRow("4 number label") << 4 << 26 << Rgb{0, 0, 102};
        QTest::newRow("4 numbers stay black") << 4 << 9 << Rgb{0, 0, 0};
        QTest::newRow("5 number face") << 5 << 25 << Rgb{170, 170, 170};
        QTest::newRow("6 clear label") << 6 << 30 << Rgb{0, 0, 0};
        QTest::newRow("7 body") << 7 << 15 << Rgb{204, 204, 204};
        QTest::newRow("8 display background") << 8 << 7 << Rgb{204, 204, 204};
        QTest::newRow("8 body") << 8 << 15 << Rgb{51, 51, 51};
        QTest::newRow("8 second-shift labels") << 8 << 20 << Rgb{0, 204, 0};
        // There is no theme 9, so this row and the next see the table as ApplyTheme resets it
        // before setting a theme's own colours: white in slot 22, black in slot 18.
        QTest::newRow("unknown id keeps the reset white") << 9 << 22 << Rgb{255, 255, 255};
        QTest::newRow("unknown id keeps the reset black") << 9 << 18 << Rgb{0, 0, 0};
    }
    void appliedColours() {
        QFETCH(int, theme);
        QFETCH(int, slot);
        QFETCH(Rgb, expected);
        g_colorTable.fill(Rgb{1, 2, 3});  // a previous theme's leftovers must not survive
        // A theme outside the list is enough, because the colours are chosen by its id.
        CTheme t(static_cast<uint16_t>(theme), "t");
        ApplyTheme(t);
        QCOMPARE(Slot(slot), expected);
    }

    void appliedOptionsAndMeasures_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QList<int>>("options");      // border, Show, Color, Active, Keys, Size, Shadow
        QTest::addColumn<QList<int>>("keyMeasures");  // gaps x and y, outline, bevel, corner cut
        QTest::newRow("Default Color") << 1 << QList<int>{0, 3, 1, 1, 2, 2, 2} << QList<int>{2, 1, 1, 1, 1};
        QTest::newRow("Default Grayscale") << 2 << QList<int>{0, 3, 1, 3, 2, 2, 1} << QList<int>{2, 1, 1, 1, 1};
        QTest::newRow("Original Color") << 4 << QList<int>{1, 1, 1, 2, 3, 2, 1} << QList<int>{2, 2, 0, 1, 1};
        QTest::newRow("Original Grayscale") << 5 << QList<int>{1, 1, 1, 2, 3, 2, 1} << QList<int>{2, 2, 0, 1, 1};
        QTest::newRow("Original B&W") << 6 << QList<int>{1, 1, 1, 2, 3, 2, 1} << QList<int>{2, 2, 1, 0, 1};
        QTest::newRow("Light Background") << 7 << QList<int>{0, 2, 3, 1, 1, 1, 2} << QList<int>{2, 1, 1, 1, 1};
        QTest::newRow("Dark Background") << 8 << QList<int>{0, 2, 1, 2, 1, 1, 2} << QList<int>{2, 1, 1, 0, 1};
    }
    void appliedOptionsAndMeasures() {
        QFETCH(int, theme);
        QFETCH(QList<int>, options);
        QFETCH(QList<int>, keyMeasures);
        // Theme 6 has two outline-free neighbours but sets one outline ring and no bevel itself.
        // Each row must replace such values: theme 4 has to bring back outline 0 and bevel 1.
        ApplyTheme(*FindTheme(6));  // leaves changed measures behind
        CTheme& t = *FindTheme(static_cast<uint16_t>(theme));
        ApplyTheme(t);
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{t.border, t.show, t.color, t.active, t.keys, t.size, t.shadow}), options);
        // Lines and font stay 0, meaning no choice by the theme; ResolvedOption turns 0 lines into
        // 1 but leaves the font at 0.
        QCOMPARE(t.lines, 0);
        QCOMPARE(t.font, 0);
        const FrameMetrics& m = g_frameMetrics;
        QCOMPARE((QList<int>{m.keyGapX, m.keyGapY, m.keyOutlineRings, m.keyBevelRings, m.keyCornerCut}), keyMeasures);
        // The display and body measures are the same for every theme in the table.
        QCOMPARE((QList<int>{m.displaySideInset, m.displayBottomInset, m.bodyEdgeRings, m.bodyBevelRings,
                             m.displayCornerCut}),
                 (QList<int>{1, 2, 0, 1, 1}));
    }

    void resolvedOptions_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("config2");
        QTest::addColumn<int>("config4");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("expected");
        const int lines = static_cast<int>(ThemeOption::Lines);
        const int font = static_cast<int>(ThemeOption::Font);
        const int show = static_cast<int>(ThemeOption::Show);
        const int shadow = static_cast<int>(ThemeOption::Shadow);
        const int keys = static_cast<int>(ThemeOption::Keys);
        QTest::newRow("lines default to one") << View::Advanced << 0 << 0 << lines << 1;
        // The line count starts at bit 8, so 0x300 asks for three lines.
        QTest::newRow("configured lines") << View::Advanced << 0x300 << 0 << lines << 3;
        QTest::newRow("Basic view shows one line") << View::Basic << 0x300 << 0 << lines << 1;
        // Bit 0x800 makes the Basic view keep configured values: 0xB00 is that bit plus the 0x300
        // that gave one line in the row above.
        QTest::newRow("Basic also keeps the lines") << View::Basic << 0xB00 << 0 << lines << 3;
        QTest::newRow("font default stays default") << View::Advanced << 0 << 0 << font << 0;
        QTest::newRow("Basic view uses the large font") << View::Basic << 0x20 << 0 << font << 3;
        // The font starts at bit 5, so 0x20 is font 1. With 0x800 added it is kept instead of
        // becoming the Basic view's 3.
        QTest::newRow("Basic also keeps the font") << View::Basic << 0x820 << 0 << font << 1;
        // Where the configuration holds 0, the applied theme decides; theme 8 has Show 2 and
        // Shadow 2.
        QTest::newRow("theme Show") << View::Advanced << 0 << 0 << show << 2;
        QTest::newRow("configured Show None wins") << View::Advanced << 0x4000 << 0 << show << 1;
        QTest::newRow("theme Shadow") << View::Advanced << 0 << 0 << shadow << 2;
        // In config4 the shadow starts at bit 8, so 0x400 is 4, and the keys start at bit 4, so
        // 0x30 is 3.
        QTest::newRow("configured Shadow Heavy") << View::Advanced << 0 << 0x400 << shadow << 4;
        QTest::newRow("configured Keys Zoomed") << View::Advanced << 0 << 0x30 << keys << 3;
    }
    void resolvedOptions() {
        QFETCH(View, view);
        QFETCH(int, config2);
        QFETCH(int, config4);
        QFETCH(int, option);
        QFETCH(int, expected);
        ApplyTheme(*SelectTheme(8));
        SetViewMode(view);
        g_config.config2 = static_cast<uint16_t>(config2);
        g_config.config4 = static_cast<uint16_t>(config4);
        QCOMPARE(ResolvedOption(static_cast<ThemeOption>(option)), expected);
    }

    void bevelReadingsSaturate() {
        // Each channel moves by 51 and stops at the ends of the range: 230 + 51 would be 281 and
        // becomes 255, while 20 - 51 becomes 0 when darkened.
        QCOMPARE(Lightened(Rgb{230, 0, 100}), (Rgb{255, 51, 151}));
        QCOMPARE(Darkened(Rgb{230, 20, 100}), (Rgb{179, 0, 49}));
        // Red is the lowest byte and blue the highest of the three.
        QCOMPARE(ColorValue(Rgb{1, 2, 3}), 0x030201u);
    }

    void keyColorSets_data() {
        QTest::addColumn<int>("shadowOption");
        QTest::addColumn<Rgb>("shadow");
        QTest::addColumn<int>("depth");
        QTest::newRow("None") << 1 << Rgb{} << 0;
        // The colour in this row is not used: for option 2 the last check compares with the dark
        // shade of the key itself. Normal and Strong share depth 1 and differ only in colour.
        QTest::newRow("Normal: the darkened face") << 2 << Rgb{} << 1;
        QTest::newRow("Strong") << 3 << Rgb{} << 1;
        QTest::newRow("Heavy") << 4 << Rgb{} << 2;
    }
    void keyColorSets() {
        QFETCH(int, shadowOption);
        QFETCH(Rgb, shadow);
        QFETCH(int, depth);
        ApplyTheme(*FindTheme(1));
        const KeyColorSets sets = BuildKeyColorSets(g_colorTable, shadowOption);
        const KeyColorSet& number = sets[static_cast<size_t>(KeyCategory::Number)];
        QCOMPARE(number.face, (Rgb{153, 153, 255}));
        QCOMPARE(number.label, (Rgb{0, 0, 0}));
        // The bevel shades are the face moved by 51 per channel: 153 gives 204 and 102, while 255
        // stays at 255 when lightened.
        QCOMPARE(number.light, (Rgb{204, 204, 255}));
        QCOMPARE(number.dark, (Rgb{102, 102, 204}));
        QCOMPARE(number.outline, (Rgb{102, 102, 102}));
        QCOMPARE(number.firstShiftLabel, (Rgb{255, 255, 102}));
        QCOMPARE(number.secondShiftLabel, (Rgb{102, 255, 102}));
        const KeyColorSet& clear = sets[static_cast<size_t>(KeyCategory::Clear)];
        QCOMPARE(clear.face, (Rgb{153, 51, 51}));
        QCOMPARE(clear.label, (Rgb{255, 255, 255}));
        // A shift key's own label has the same colour as the labels that shift has on the other
        // keys.
        QCOMPARE(sets[static_cast<size_t>(KeyCategory::FirstShift)].label, (Rgb{255, 255, 102}));
        QCOMPARE(sets[static_cast<size_t>(KeyCategory::SecondShift)].label, (Rgb{102, 255, 102}));
        QCOMPARE(sets[static_cast<size_t>(KeyCategory::RegisterAndStack)].face, (Rgb{51, 51, 153}));
        QCOMPARE(clear.shadowDepth, depth);
        QCOMPARE(clear.shadow, shadowOption == 2 ? clear.dark : shadow);
    }
};

}  // namespace tallix

// No widgets are made here, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(tallix::ThemeTest)
#include "theme_test.moc"
