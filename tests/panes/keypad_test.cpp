// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "core/records.h"
#include "panes/key_labels.h"
#include "panes/keypads.h"
#include "panes/main_display.h"
#include "panes/qt_colors.h"
#include "ui_fixture.h"

namespace tallix {

using testing::Render;
using testing::ResetFace;

// Drives real keypad widgets through rendering, synthetic mouse and help events, signals and the
// accessibility interface, and checks the results against colour slots, cells and function codes.
// Tests that need options write them into g_config before building a pad, then show the pad and
// set its page, input method or shift level before reading rectangles or sending events. KeyRect
// supplies the geometry for pixel samples and taps alike, and a spy on KeyPressed records the
// codes sent. Options, theme and page are globals shared by the tests, so init resets the face
// before each one.
class KeypadTest : public QObject {
    Q_OBJECT

    // A pixel of the face beside the label: the left of the face, halfway down.
    static QColor FaceAt(const QImage& image, const CKeyboardWnd& pad, Cell cell) {
        const QRect key = pad.KeyRect(cell);
        // The offset follows the current frame metrics instead of a fixed number, so a wider frame
        // moves the sample further in and it does not land on the frame.
        const int frame = g_frameMetrics.KeyFrame();
        return image.pixelColor(key.left() + frame, key.bottom() - frame - 1);
    }

    static std::unique_ptr<CKeyboardWnd> MakePad(const QString& kind, QSize size) {
        std::unique_ptr<CKeyboardWnd> pad;
        // Only "basic" is recognised; another kind, a misspelt one included, gives the advanced
        // keypad.
        if (kind == QLatin1String("basic")) {
            pad = std::make_unique<CBasicKeypad>(nullptr);
        } else {
            pad = std::make_unique<CAdvancedKeypad>(nullptr);
        }
        pad->resize(size);
        // Qt holds back the resize event of a hidden widget until it is shown, so the pad is shown
        // here, before a caller asks for its rectangles.
        pad->show();
        return pad;
    }

    static void Tap(CKeyboardWnd& pad, Cell cell, int dy = 0) {
        // The logical centre is used directly as a widget position, which holds only at zoom 1;
        // the zoom test scales its own point. dy moves the tap off the centre, which is how a row
        // reaches the lower cell of a merged key.
        const QPoint at = pad.KeyRect(cell).center() + QPoint(0, dy);
        QTest::mousePress(&pad, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase() { ResetFace(); }
    // Qt Test calls init before each data row as well as before each plain test, so a row that
    // changes g_config or the theme without restoring it is followed by a new reset. initTestCase
    // covers the data functions, which run before the init of their own rows.
    void init() { ResetFace(); }

    void faceColoursPerTheme_data() {
        QTest::addColumn<int>("theme");
        // The theme found is dereferenced without a check, so the numbers 1 to kBuiltInThemes must
        // have no gap.
        for (int t = 1; t <= kBuiltInThemes; ++t) QTest::newRow(FindTheme(static_cast<uint16_t>(t))->name.data()) << t;
    }
    void faceColoursPerTheme() {
        QFETCH(int, theme);
        ResetFace(static_cast<uint16_t>(theme));
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        const QImage keys = Render(pad);
        // One key of each kind is sampled. The slot after a face slot holds the label colour of
        // that kind: 26 for number keys and 18 for standard keys, as the tests below use them.
        QCOMPARE(FaceAt(keys, pad, {4, 3}), SlotColor(g_colorTable, 25));  // 7, a number key
        QCOMPARE(FaceAt(keys, pad, {3, 1}), SlotColor(g_colorTable, 29));  // C, a clear key
        QCOMPARE(FaceAt(keys, pad, {1, 1}), SlotColor(g_colorTable, 17));  // %T, a standard key
        QCOMPARE(FaceAt(keys, pad, {6, 2}), SlotColor(g_colorTable, 27));  // x<>y, a stack key
        CMainDisplay display(nullptr);
        display.resize(240, 10);
        display.show();
        display.ApplySettings(CurrentTheme());
        // The height is read back from the widget instead of taken from the 10 asked for, so the
        // sample stays in the middle if the display settles on another height.
        QCOMPARE(Render(display).pixelColor(120, display.height() / 2),
                 SlotColor(g_colorTable, slot::kDisplayBackground));
    }

    void pressedKeysOfBevelLessThemesAreInverted() {
        ResetFace(6);
        CBasicKeypad pad(nullptr);
        pad.resize(200, 200);
        pad.show();
        // The pressed look is set directly, without a mouse event. The neighbour {2, 3} is sampled
        // as well, to show that only the pressed key swaps its face for the label colour.
        pad.ShowPressed({2, 2});
        const QImage image = Render(pad);
        QCOMPARE(FaceAt(image, pad, {2, 2}), SlotColor(g_colorTable, 26));  // the number label colour
        QCOMPARE(FaceAt(image, pad, {2, 3}), SlotColor(g_colorTable, 25));
    }

    void shadowsFollowTheShadowOption_data() {
        QTest::addColumn<int>("shadow");
        QTest::addColumn<bool>("black");
        QTest::newRow("None") << 1 << false;
        QTest::newRow("Normal: the darkened face") << 2 << false;
        QTest::newRow("Strong") << 3 << true;
        QTest::newRow("Heavy") << 4 << true;
    }
    void shadowsFollowTheShadowOption() {
        QFETCH(int, shadow);
        QFETCH(bool, black);
        // The shadow choice sits in config4 from bit 8 upwards, so Strong is 3 << 8 = 768. The
        // whole word is replaced, which leaves the other options in it at zero.
        g_config.config4 = static_cast<uint16_t>(shadow << 8);
        CBasicKeypad pad(nullptr);
        pad.resize(240, 200);
        pad.show();
        // The white label of the navy %-key casts the only black there can be.
        const QRect face = pad.KeyRect({1, 2}).adjusted(3, 3, -3, -3);
        // The area is drawn in by three pixels on each side to keep the key's edge out of the
        // search. Normal expects no black because its shadow is a darker shade of the face.
        QCOMPARE(testing::HasColor(Render(pad), face, Qt::black), black);
    }

    void shiftedKeysPerKeysOption_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("bandWhite");
        QTest::addColumn<bool>("bandYellow");
        QTest::addColumn<bool>("centreYellow");
        QTest::newRow("Static: the faces keep their plain function") << 1 << false << true << false;
        QTest::newRow("Swapped: the plain function moves to the band") << 2 << true << false << true;
        QTest::newRow("Zoomed: only the shifted function, no band") << 3 << false << false << true;
    }
    void shiftedKeysPerKeysOption() {
        QFETCH(int, keys);
        QFETCH(bool, bandWhite);
        QFETCH(bool, bandYellow);
        QFETCH(bool, centreYellow);
        // The keys choice starts at bit 4 of config4: Swapped is 2 << 4 = 32.
        g_config.config4 = static_cast<uint16_t>(keys << 4);
        CAdvancedKeypad pad(nullptr);
        pad.resize(480, 560);
        pad.show();
        pad.SetShiftLevelShown(1);
        // Both search areas are built from the band height, so it is pinned first. With 22, the
        // band area covers the rows top + 3 to top + 24 and the centre area starts at top + 26;
        // the row between belongs to neither, so a label touching the border is not counted on the
        // wrong side.
        QCOMPARE(pad.LabelBand(), 22);
        const QImage image = Render(pad);
        const QRect key = pad.KeyRect({1, 1});  // %T, shifted simp
        const QRect band(key.left() + 3, key.top() + 3, key.width() - 6, pad.LabelBand());
        const QRect centre(key.left() + 3, band.bottom() + 2, key.width() - 6, key.bottom() - band.bottom() - 4);
        // Colour tells the two functions apart: the plain label is drawn in slot 18 and the
        // shifted one in the first shift label colour, so finding a colour in an area shows which
        // function is there.
        const QColor white = SlotColor(g_colorTable, 18);
        const QColor yellow = SlotColor(g_colorTable, slot::kFirstShiftLabel);
        QCOMPARE(testing::HasColor(image, band, white), bandWhite);
        QCOMPARE(testing::HasColor(image, band, yellow), bandYellow);
        QCOMPARE(testing::HasColor(image, centre, yellow), centreYellow);
    }

    void bandHeightAndSheet_data() {
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("show");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("shiftLevels");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("mainSheet");
        // The sheets travel as int, a type that Qt Test can store, fetch and print without
        // registering GlyphSheet.
        const int small = static_cast<int>(GlyphSheet::Small);
        const int medium = static_cast<int>(GlyphSheet::Medium);
        const int large = static_cast<int>(GlyphSheet::Large);
        // This row and the next sit on either side of a threshold: at a cell height of 51 the band
        // is 22 pixels, at 50 it falls back to 15. The rows for small keys do the same for the
        // smallest band, which is still 11 at a height of 29 and gone at 28.
        QTest::newRow("roomy key: large band") << 46 << 51 << 3 << 2 << 1 << 22 << large;
        QTest::newRow("a pixel lower: medium band") << 46 << 50 << 3 << 2 << 1 << 15 << large;
        QTest::newRow("small key, small size") << 36 << 30 << 3 << 1 << 1 << 11 << small;
        QTest::newRow("small key: medium size is cut to small") << 36 << 29 << 3 << 2 << 1 << 11 << small;
        QTest::newRow("small key: no room at all") << 36 << 28 << 3 << 2 << 1 << 0 << small;
        QTest::newRow("large size is cut to medium") << 40 << 30 << 3 << 3 << 1 << 0 << medium;
        QTest::newRow("Show None") << 46 << 51 << 1 << 2 << 1 << 0 << large;
        QTest::newRow("no shift levels") << 46 << 51 << 3 << 2 << 0 << 0 << large;
        // Both levels share one band side by side, so the width counts too: 46 pixels are too few
        // for two labels and the band is dropped entirely, while 90 are enough for the full 22.
        QTest::newRow("two levels need twice the width") << 46 << 51 << 3 << 2 << 2 << 0 << large;
        QTest::newRow("two levels, wide key") << 90 << 51 << 3 << 2 << 2 << 22 << large;
        QTest::newRow("tiny key still gets the small sheet") << 12 << 8 << 3 << 1 << 1 << 0 << small;
    }
    void bandHeightAndSheet() {
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        QFETCH(int, show);
        QFETCH(int, size);
        QFETCH(int, shiftLevels);
        QFETCH(int, band);
        QFETCH(int, mainSheet);
        KeypadGrid grid;
        grid.cellWidth = cellWidth;
        grid.cellHeight = cellHeight;
        QCOMPARE(LabelBandHeight(grid, show, size, shiftLevels, g_frameMetrics), band);
        // The expected band is passed on, which by now equals the computed one, since a failed
        // comparison above would have left the test.
        QCOMPARE(static_cast<int>(MainLabelSheet(cellWidth, cellHeight, band, g_frameMetrics)), mainSheet);
    }

    void keypadUsesTheBandOfItsCells() {
        CAdvancedKeypad pad(nullptr);
        // Worked back from the wanted cells: six columns of 46 with five gaps of 2, plus 2, give a
        // width of 288; seven rows of 51 with six gaps of 1 give 363. These are the cells of the
        // first row in the table above, hence the same band of 22.
        pad.resize(2 + 6 * 46 + 5 * 2, 7 * 51 + 6 * 1);
        pad.show();  // no calculator body: cells of exactly 46 x 51
        QCOMPARE(pad.Grid().cellWidth, 46);
        QCOMPARE(pad.Grid().cellHeight, 51);
        QCOMPARE(pad.LabelBand(), 22);
        CBasicKeypad basic(nullptr);
        basic.resize(300, 300);
        basic.show();
        QCOMPARE(basic.LabelBand(), 0);
    }

    void everyPixelOfAKeyHitsThatKey_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("rpn");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("show");
        QTest::newRow("advanced 240x280") << "advanced" << QSize(240, 280) << false << 1 << 3;
        QTest::newRow("advanced RPN with merged Enter") << "advanced" << QSize(240, 280) << true << 1 << 3;
        QTest::newRow("advanced odd size, calculator body") << "advanced" << QSize(239, 301) << true << 3 << 3;
        QTest::newRow("advanced RPN, labels above") << "advanced" << QSize(320, 420) << true << 1 << 2;
        QTest::newRow("basic 240x200") << "basic" << QSize(240, 200) << false << 1 << 3;
        QTest::newRow("basic small, calculator body") << "basic" << QSize(151, 149) << true << 3 << 3;
    }
    void everyPixelOfAKeyHitsThatKey() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, rpn);
        QFETCH(int, border);
        QFETCH(int, show);
        // Two options share config2, the border at bit 12 and the label placement at bit 14.
        // Border 3 with placement 3 gives 0x3000 | 0xC000 = 0xF000.
        g_config.config2 = static_cast<uint16_t>((border << 12) | (show << 14));
        // The theme is applied again after config2 has changed, globally before the pad is built
        // and then on the pad itself. Input method comes last; the rectangles are read only after
        // all of these.
        ApplyTheme(*CurrentTheme());
        std::unique_ptr<CKeyboardWnd> pad = MakePad(kind, size);
        pad->ApplyTheme(CurrentTheme());
        pad->SetInputMethod(rpn, false);
        const bool above = show == option::kShowAbove && pad->LabelBand() > 0;
        // Guards the labels-above row: without a band, above would be false and the sweep would
        // pass without testing that a band ignores clicks.
        QCOMPARE(above, show == option::kShowAbove);
        int merged = 0;
        for (int r = 1; r <= pad->Rows(); ++r) {
            for (int c = 1; c <= pad->Columns(); ++c) {
                const QRect key = pad->KeyRect({r, c});
                Cell expected{r, c};
                // Both cells of the merged Enter return the same tall rectangle, so a height
                // beyond one cell marks a merged key, and the loop meets it twice.
                if (key.height() > pad->Grid().cellHeight) {
                    // The bottom edge is probed because the top of the key may lie in a label
                    // band, which hits nothing.
                    expected = pad->HitTest(key.left(), key.bottom());  // the merged key's first cell
                    QCOMPARE(expected, (Cell{6, 2}));
                    ++merged;
                }
                for (int y = key.top(); y <= key.bottom(); ++y) {
                    for (int x = key.left(); x <= key.right(); ++x) {
                        // The band is measured from the top of the key's first row. For the merged
                        // key seen from row 7 that is row 6, so the upper part of the second cell
                        // still counts as key. With a band of 22, the 22 pixel rows from CellTop
                        // down must hit no cell.
                        const bool band =
                            above && y - pad->Grid().CellTop(expected.row == r ? r : expected.row) < pad->LabelBand();
                        const Cell hit = pad->HitTest(x, y);
                        if (hit != (band ? Cell{} : expected)) {
                            QFAIL(qPrintable(QStringLiteral("(%1, %2) hits %3,%4 instead of %5,%6")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(hit.row)
                                                 .arg(hit.column)
                                                 .arg(expected.row)
                                                 .arg(expected.column)));
                        }
                    }
                }
            }
        }
        // Counts cells, not keys: the one merged Enter adds 2. The other rows must find no tall
        // key at all.
        QCOMPARE(merged, kind == QLatin1String("advanced") && rpn ? 2 : 0);
        // Points just outside give the empty cell. The height itself is already one row too far,
        // since pixel rows run from 0 to height - 1.
        QCOMPARE(pad->HitTest(-1, 5), Cell{});
        QCOMPARE(pad->HitTest(5, size.height()), Cell{});
    }

    void tapSendsTheTranslatedCode_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("rpn");
        QTest::addColumn<int>("config2");
        QTest::addColumn<int>("config5");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("expected");
        QTest::newRow("+ on the General page") << 0 << false << 0x2 << 0 << 7 << 6 << 0 << 22;
        QTest::newRow("+ on the Programmer page") << 4 << false << 0x2 << 0 << 7 << 6 << 0 << 180;
        QTest::newRow("decimal key with Comma Radix") << 0 << false << 0x2 << 1 << 7 << 4 << 0 << 17;
        // Rows are about 39 pixels high at this size, so the merged key is about twice that, and
        // 20 below its centre falls in its second cell. It still sends the one Enter code.
        QTest::newRow("lower half of the RPN Enter") << 0 << true << 0x2 << 0 << 7 << 2 << 20 << 21;
        // Bit 1 of config2 decides the register count, and with it which code the same key sends:
        // 244 when clear, 245 when set.
        QTest::newRow("STO, one-digit registers") << 0 << true << 0 << 0 << 6 << 1 << 0 << 244;
        QTest::newRow("STO, a hundred registers") << 0 << true << 0x2 << 0 << 6 << 1 << 0 << 245;
        QTest::newRow("page 12 shows General") << 12 << false << 0x2 << 0 << 1 << 1 << 0 << 54;
    }
    void tapSendsTheTranslatedCode() {
        QFETCH(int, page);
        QFETCH(bool, rpn);
        QFETCH(int, config2);
        QFETCH(int, config5);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, dy);
        QFETCH(int, expected);
        g_config.config2 = static_cast<uint16_t>(config2);
        g_config.config5 = static_cast<uint16_t>(config5);
        // The page is set twice, once as the global keyboard page and once on the pad after it is
        // shown; the two must agree.
        SetKeyboardPage(page);
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        pad.SetPage(page);
        pad.SetInputMethod(rpn, false);
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        Tap(pad, {row, column}, dy);
        // The count is checked first so that reading the first emission cannot run past an empty
        // list, and so that one tap is known to send one code.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), expected);
    }

    void shiftedTapsSendTheShiftedCode() {
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        // The shift level changes what a key sends as well as what it shows: the C key sends 29
        // here.
        pad.SetShiftLevelShown(1);
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        Tap(pad, {3, 1});
        QCOMPARE(sent.at(0).at(0).toInt(), 29);
        pad.SetShiftLevelShown(2);  // clamped to the one level the keypad has
        QCOMPARE(pad.ShiftLevelShown(), 1);
    }

    void dragOffSendsNothingAndDragBackSends() {
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        const QPoint seven = pad.KeyRect({4, 3}).center();
        const QPoint eight = pad.KeyRect({4, 4}).center();
        QTest::mousePress(&pad, Qt::LeftButton, {}, seven);
        QCOMPARE(pad.PressedCellShown(), (Cell{4, 3}));
        QTest::mouseMove(&pad, eight);
        // A drag onto another key releases the first one but does not press the second, so the
        // button comes up with nothing armed.
        QCOMPARE(pad.PressedCellShown(), Cell{});
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, eight);
        QCOMPARE(sent.count(), 0);

        // Same gesture, but the pointer returns before release, which arms the key again. The spy
        // is not cleared; it was still empty, so the single emission below belongs to this
        // gesture.
        QTest::mousePress(&pad, Qt::LeftButton, {}, seven);
        QTest::mouseMove(&pad, eight);
        QTest::mouseMove(&pad, seven);
        QCOMPARE(pad.PressedCellShown(), (Cell{4, 3}));
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, seven);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), 7);
        QCOMPARE(pad.PressedCellShown(), Cell{});
    }

    void zoomKeepsTheLogicalLayout() {
        CBasicKeypad pad(nullptr);
        pad.SetZoom(2);
        pad.resize(400, 400);
        pad.show();
        QCOMPARE(pad.LogicalSize(), QSize(200, 200));
        pad.show();
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        // KeyRect stays in logical units at any zoom, while mouse events arrive in widget pixels,
        // so the point is doubled: a logical (60, 170) would be sent at (120, 340).
        const QPoint logical = pad.KeyRect({5, 2}).center();
        QTest::mousePress(&pad, Qt::LeftButton, {}, logical * 2);
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, logical * 2);
        QCOMPARE(sent.at(0).at(0).toInt(), 0);
    }

    void disabledInputSendsNothing() {
        CBasicKeypad pad(nullptr);
        pad.resize(200, 200);
        pad.show();
        pad.SetInputEnabled(false);
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        // The cell is a number key on a visible pad, so silence can be put down to the disabled
        // input.
        Tap(pad, {2, 2});
        QCOMPARE(sent.count(), 0);
    }

    void keysAreAccessibleButtons() {
        SetKeyboardPage(2);
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        pad.SetPage(2);
        pad.SetInputMethod(true, false);
        QAccessibleInterface* keypad = QAccessible::queryAccessibleInterface(&pad);
        QVERIFY(keypad);
        // Seven rows of six cells are 42, less one for the merged Enter of the RPN layout.
        QCOMPARE(keypad->childCount(), 41);  // the two Enter cells are one key
        QAccessibleInterface* sine = keypad->child(0);
        QCOMPARE(sine->text(QAccessible::Name), QStringLiteral("sine"));
        QCOMPARE(sine->role(), QAccessible::Button);
        QCOMPARE(keypad->indexOfChild(sine), 0);
        // Children run row by row from zero, so 2 * 6 + 5 = 17 is row 3, column 6. The plain
        // formula works only above the merged key, after which the indices shift by one.
        QCOMPARE(keypad->child(2 * 6 + 5)->text(QAccessible::Name), QStringLiteral("backspace"));
        QSignalSpy sent(&pad, &CKeyboardWnd::KeyPressed);
        // Pressing through accessibility must end in the same KeyPressed signal as a click, with
        // the same code.
        sine->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), code::kSin);
        // The interface fetched earlier is kept on purpose: its name must follow the shift level
        // without a new query.
        pad.SetShiftLevelShown(1);
        QCOMPARE(sine->text(QAccessible::Name), QStringLiteral("arc sine"));
        // The integer twins need spoken names of their own, or a screen reader could not tell them
        // from the ordinary functions.
        QCOMPARE(SpokenName(code::kIntAdd), QStringLiteral("integer plus"));
        QCOMPARE(SpokenName(code::kIntMemorySubtract), QStringLiteral("integer memory minus"));
    }

    // The tip names the function of the key under the pointer in the plane
    // shown; the accessible description says the same and names the
    // functions of the key's other planes.
    void tooltipNamesTheKeyUnderThePointer_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("rpn");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The description starts with the function now shown and adds the other plane after
        // "shifted:" or "unshifted:", depending on which one is showing. A key with no other
        // function gets no suffix, as in the last two rows.
        QTest::newRow("sin, Scientific page") << 2 << false << 0 << 1 << 1 << "Sine"
                                              << "Sine; shifted: Arc sine";
        QTest::newRow("asin, Scientific page shifted") << 2 << false << 1 << 1 << 1 << "Arc sine"
                                                       << "Arc sine; unshifted: Sine";
        QTest::newRow("NPV, Financial page shifted") << 1 << false << 1 << 2 << 4 << "Net present value"
                                                     << "Net present value; unshifted: Price";
        QTest::newRow("STO in the common rows, RPN") << 0 << true << 0 << 6 << 1 << "Store to register"
                                                     << "Store to register; shifted: Rotate three";
        QTest::newRow("+ on the Programmer page is the integer twin") << 4 << false << 0 << 7 << 6 << "Integer add"
                                                                      << "Integer add";
        QTest::newRow("the merged RPN Enter") << 0 << true << 0 << 7 << 2 << "Enter"
                                              << "Enter";
    }
    void tooltipNamesTheKeyUnderThePointer() {
        QFETCH(int, page);
        QFETCH(bool, rpn);
        QFETCH(int, shift);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QString, description);
        SetKeyboardPage(page);
        CAdvancedKeypad pad(nullptr);
        // A fractional zoom tests the conversion from pointer to cell: 360 x 420 at 1.5 is a
        // logical 240 x 280, and the centre is multiplied by the zoom before it goes into the
        // event.
        pad.SetZoom(1.5);
        pad.resize(360, 420);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        pad.SetPage(page);
        pad.SetInputMethod(rpn, false);
        pad.SetShiftLevelShown(shift);
        const QRect key = pad.KeyRect({row, column});
        const QPoint at = (QPointF(key.center()) * pad.Zoom()).toPoint();
        // The help event is sent by hand, which avoids waiting for a real pointer to rest on the
        // key.
        QHelpEvent help(QEvent::ToolTip, at, pad.mapToGlobal(at));
        QApplication::sendEvent(&pad, &help);
        QTRY_COMPARE(QToolTip::text(), name);
        QAccessibleInterface* keypad = QAccessible::queryAccessibleInterface(&pad);
        const std::vector<Cell> cells = pad.KeyCells();
        // The position in KeyCells serves as the child index. Going through HitTest turns the
        // second cell of the merged Enter, {7, 2}, into its first, {6, 2}, which is the one to
        // look up.
        const auto index = std::find(cells.begin(), cells.end(), pad.HitTest(key.center().x(), key.center().y()));
        QVERIFY(index != cells.end());
        QCOMPARE(keypad->child(static_cast<int>(index - cells.begin()))->text(QAccessible::Description), description);
    }

    // An unassigned user key has no function to name: the tip of the key
    // before it goes away and none takes its place.
    void unassignedKeysHaveNoTooltip() {
        SetUserKeyDefaults();
        SetKeyboardPage(kUserPage);
        CAdvancedKeypad pad(nullptr);
        pad.resize(240, 280);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        pad.SetPage(kUserPage);
        auto hover = [&](Cell cell) {
            const QPoint at = pad.KeyRect(cell).center();
            QHelpEvent help(QEvent::ToolTip, at, pad.mapToGlobal(at));
            QApplication::sendEvent(&pad, &help);
        };
        // A tip has to be up first; otherwise its absence over the unassigned key would prove
        // nothing.
        hover({3, 1});
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Clear"));
        hover({1, 1});
        // QToolTip hides after a short delay, so the state is polled instead of read once.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void displayExposesX() {
        // X is the first stack entry. It is written before the display exists, and the accessible
        // value carries the decimal point even for a whole number.
        g_calc.stackValue[0] = 42;
        CMainDisplay display(nullptr);
        display.resize(240, 10);
        display.show();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&display);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("42."));
    }

    void palettesReadTheirTables() {
        CKeyPalette strip(nullptr, {code::kSin, code::kCos, code::kTan}, false);
        QCOMPARE(strip.Rows(), 3);
        QCOMPARE(strip.Columns(), 1);
        QCOMPARE(strip.ShiftLevels(), 0);
        // A strip has no shifted plane, so asking for level 1 falls back to the plain code.
        QCOMPARE(strip.CodeAt(3, 1, 1), code::kTan);
        std::vector<FunctionCode> plain(kPageKeys, code::kLn);
        std::vector<FunctionCode> shifted(kPageKeys, kNoFunction);
        // The lists are read row by row from zero while CodeAt counts from one, so index 1 is row
        // 1, column 2.
        shifted[1] = code::kExp;
        CKeyPalette grid(nullptr, plain, shifted);
        QCOMPARE(grid.ShiftLevels(), 1);
        QCOMPARE(grid.CodeAt(1, 2, 1), code::kExp);
        QCOMPARE(grid.CodeAt(1, 1, 1), code::kLn);  // a shifted 255 shows the plain key
        QCOMPARE(grid.CodeAt(1, 2, 0), code::kLn);
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::KeypadTest)
#include "keypad_test.moc"
