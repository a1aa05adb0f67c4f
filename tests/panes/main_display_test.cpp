// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "format/status_indicators.h"
#include "functions/unit_tags.h"
#include "panes/main_display.h"
#include "panes/qt_colors.h"
#include "ui_fixture.h"

namespace tallix {

using testing::HasColor;
using testing::Render;
using testing::ResetFace;

// Checks the main display pane: its height, the rectangles of its lines and status strip, the text
// and colours of the stack levels, the indicators and the tap signal. Stack values and settings go
// into global records before a pane is built and ApplySettings lays it out; then the tests read
// rectangles, text or a rendered image. The records are shared, so init resets them before each
// test. A slot ending in _data fills the table from which Qt runs the slot of the same name once
// per row.
class MainDisplayTest : public QObject {
    Q_OBJECT

private slots:
    // Qt calls this before every test function and every data row, so settings or flags written by
    // one row are gone in the next.
    void init() { ResetFace(); }

    void heightPerBorderStyle_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("expected");
        // One large line (22) with two gaps and the strip (11), plus the frame allowance.
        QTest::newRow("None, one line") << 1 << 1 << 33;
        // The border adds its own height to the 33 of the plain pane: 4 here, and 9 for the
        // Calculator border, which gives 42.
        QTest::newRow("Display, one line") << 2 << 1 << 37;
        QTest::newRow("Calculator, one line") << 3 << 1 << 42;
        // Two lines use the small font (14) when not compact.
        QTest::newRow("Calculator, two lines") << 3 << 2 << 48;
        // Four small lines and the strip, with no border: 4 * 14 + 11 = 67.
        QTest::newRow("None, four lines") << 1 << 4 << 67;
    }
    void heightPerBorderStyle() {
        QFETCH(int, border);
        QFETCH(int, lines);
        QFETCH(int, expected);
        // The border starts at bit 12 and the number of lines at bit 8, so border 3 with two lines
        // is 0x3200. The shifts are done in int, hence the cast.
        g_config.config2 = static_cast<uint16_t>((border << 12) | (lines << 8));
        CMainDisplay d(nullptr);
        // Only the width counts: ApplySettings replaces the height of 10 with the one the settings
        // call for.
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        QCOMPARE(d.LogicalHeight(), expected);
        QCOMPARE(d.height(), expected);
        QCOMPARE(d.LineCount(), lines);
    }

    void zoomScalesTheWindowNotTheLayout() {
        CMainDisplay d(nullptr);
        d.SetZoom(2);
        d.resize(480, 10);
        d.ApplySettings(CurrentTheme());
        // Twice the 33 of the one-line pane. The line rectangle stays in unzoomed units: 480
        // pixels at zoom 2 are 240 units.
        QCOMPARE(d.height(), 66);
        QCOMPARE(d.LineRect(0), QRect(0, 0, 240, 22));
    }

    // Level 0 is X and sits lowest, just above the strip; each higher level starts 14 further up,
    // at 19 and then 5.
    void linesStackUpwardsFromX() {
        g_config.config2 = static_cast<uint16_t>((3 << 12) | (3 << 8));
        CMainDisplay d(nullptr);
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        // Calculator border, default measures: text starts 1 + 0 + 1 + 1 + 1 + 1 in from the edge.
        QCOMPARE(d.LineRect(2), QRect(5, 5, 230, 14));
        QCOMPARE(d.LineRect(1), QRect(5, 19, 230, 14));
        QCOMPARE(d.LineRect(0), QRect(5, 33, 230, 14));
        // The X line ends at 33 + 14 = 47, and a gap of 1 puts the strip at 48.
        QCOMPARE(d.StatusRect(), QRect(5, 48, 230, 9));
        // The ten indicator slots are spread evenly and centred in the strip.
        const int gap = (230 - 200) / 9;
        // The slots take 200 of the 230 units, so the gap is 30 / 9 = 3 in whole numbers. Of the 3
        // units left over, half, rounded down, moves the first slot from 5 to 6.
        QCOMPARE(d.IndicatorRect(0), QRect(5 + (230 - 9 * gap - 200) / 2, 48, 19, 9));
        // QRect::right() is the last column inside the rectangle, so 1 is added to get past it: 24
        // + 1 + 3 = 28.
        QCOMPARE(d.IndicatorRect(1).left(), d.IndicatorRect(0).right() + 1 + gap);
        QCOMPARE(d.IndicatorRect(9).right(), d.IndicatorRect(0).left() + 200 + 9 * gap - 1);
    }

    void lineTextAndLabels_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("number");
        QTest::newRow("one line: no fixed label, the unit name") << 1 << 0 << "inches"
                                                                 << "2.";
        // The tag's text includes the index from stackIndex and the count stored for it: entry 3
        // with count 5 reads CFj 3 x5.
        QTest::newRow("X of two lines: a counted cash flow") << 2 << 0 << "X: CFj 3 x5"
                                                             << "2.";
        QTest::newRow("Y of two lines") << 2 << 1 << "Y: "
                                        << "-7.";
        // Nothing writes level 3, so this row shows the zero left by the reset.
        QTest::newRow("T of four lines") << 4 << 3 << "T: "
                                         << "0.";
    }
    void lineTextAndLabels() {
        QFETCH(int, lines);
        QFETCH(int, level);
        QFETCH(QString, label);
        QFETCH(QString, number);
        g_config.config2 = static_cast<uint16_t>(lines << 8);
        g_calc.stackValue[0] = 2;
        g_calc.stackTag[0] = lines == 1 ? unit_tag::kInches : tag::kCFj;
        g_calc.stackIndex[0] = 3;
        g_regs.cfLast = 3;
        g_regs.cfCount[3] = 5;
        g_calc.stackValue[1] = -7;
        CMainDisplay d(nullptr);
        d.ApplySettings(CurrentTheme());
        const DisplayLine line = d.ShownLine(level);
        QCOMPARE(QString::fromStdString(line.label), label);
        QCOMPARE(QString::fromStdString(line.number), number);
    }

    void entryLineShowsTheTypedText() {
        CMainDisplay d(nullptr);
        d.ApplySettings(CurrentTheme());
        // While this flag is set, X shows entryText as typed. The stack value is still zero, so
        // 1.50 can only come from the typed text.
        SetEntryFlag(entry_flag::kEntering, true);
        std::snprintf(g_calc.entryText.data(), g_calc.entryText.size(), "%s", "1.50");
        QCOMPARE(QString::fromStdString(d.ShownLine(0).number), QStringLiteral("1.50"));
        QVERIFY(d.XText().endsWith(QStringLiteral("1.50")));
    }

    void numberColours_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("slot");
        // Qt rejects a row whose types differ from the columns, so the value is written 8.0 for
        // the double column.
        QTest::newRow("plain") << 1 << 8.0 << 0 << 8;
        QTest::newRow("negative") << 1 << -8.0 << 0 << 10;
        // The word type wins over the sign: without the tag, -8 would use slot 10. The braces turn
        // the tag into the int the column holds.
        QTest::newRow("word type, whatever the sign") << 1 << -8.0 << int{tag::kS32} << 9;
        QTest::newRow("negative, Dark Background") << 8 << -8.0 << 0 << 10;
        QTest::newRow("Original Color keeps numbers black") << 4 << -8.0 << 0 << 8;
    }
    void numberColours() {
        QFETCH(int, theme);
        QFETCH(double, value);
        QFETCH(int, tag);
        QFETCH(int, slot);
        // ResetFace also clears the stack, so it must run before the value and tag are written.
        ResetFace(static_cast<uint16_t>(theme));
        g_calc.stackValue[0] = value;
        g_calc.stackTag[0] = static_cast<ValueTag>(tag);
        CMainDisplay d(nullptr);
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        const QImage image = Render(d);
        const QRect line = d.LineRect(0);
        const QRect numberArea(line.right() - 40, line.top(), 40, line.height());
        QVERIFY(HasColor(image, numberArea, SlotColor(g_colorTable, slot)));
        // The short number at the right leaves the middle of the line as background. The local int
        // slot does not hide the namespace, because a name before :: is looked up only among
        // namespaces, types and templates.
        QCOMPARE(image.pixelColor(d.width() / 2, line.center().y()), SlotColor(g_colorTable, slot::kDisplayBackground));
    }

    void errorIsShownInTheMessageColour() {
        g_calc.stackValue[0] = std::numeric_limits<double>::infinity();
        CMainDisplay d(nullptr);
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        QVERIFY(d.ShownLine(0).error);
        QVERIFY(HasColor(Render(d), d.LineRect(0), SlotColor(g_colorTable, slot::kMessageText)));
    }

    void indicatorsForStates_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("simple input, nothing pending") << "" << QList<int>{};
        QTest::newRow("RPN") << "rpn" << QList<int>{5201};
        QTest::newRow("STO pending, two-digit form") << "sto" << QList<int>{3200};
        QTest::newRow("HYP") << "hyp" << QList<int>{3500};
        QTest::newRow("three parentheses") << "paren3" << QList<int>{1624};
        // Nine levels deeper than the row above but only seven codes further, so the code does not
        // follow the depth one for one up to twelve.
        QTest::newRow("twelve parentheses") << "paren12" << QList<int>{1631};
        QTest::newRow("BEGIN") << "begin" << QList<int>{3000};
        QTest::newRow("HEX") << "hex" << QList<int>{2700};
        // The words may come in any order, since each just sets a record; the expected list fixes
        // the order of the codes.
        QTest::newRow("everything at once, in order")
            << "rpn sto hyp paren3 begin hex" << QList<int>{5201, 3200, 3500, 1624, 3000, 2700};
        // The shift and its lock are two flags but give the single code 5300.
        QTest::newRow("locked right shift and a pending fix") << "rshiftlock fix" << QList<int>{5300, 1635};
    }
    void indicatorsForStates() {
        QFETCH(QString, state);
        QFETCH(QList<int>, expected);
        const QStringList parts = state.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& s : parts) {
            if (s == QLatin1String("rpn")) SetModeFlag(mode_flag::kRpn, true);
            if (s == QLatin1String("sto")) g_calc.pendingPrefix = code::kStoreTwo;
            if (s == QLatin1String("hyp")) SetEntryFlag(entry_flag::kHypPending, true);
            if (s == QLatin1String("paren3")) g_calc.parenDepth = 3;
            if (s == QLatin1String("paren12")) g_calc.parenDepth = 12;
            if (s == QLatin1String("begin")) SetModeFlag(mode_flag::kBeginMode, true);
            if (s == QLatin1String("hex")) SetNumberBase(NumberBase::Hexadecimal);
            if (s == QLatin1String("fix")) g_calc.pendingFormat = code::kFix;
            if (s == QLatin1String("rshiftlock")) {
                SetViewFlag(view_flag::kRightShift, true);
                SetViewFlag(view_flag::kShiftLocked, true);
            }
        }
        const std::vector<uint16_t> codes = StatusIndicators();
        QCOMPARE(QList<int>(codes.begin(), codes.end()), expected);
    }

    void indicatorsAreDrawnInTheirSlot() {
        SetModeFlag(mode_flag::kRpn, true);
        SetNumberBase(NumberBase::Hexadecimal);
        CMainDisplay d(nullptr);
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        const QImage image = Render(d);
        // Looks for bluish ink, not an exact colour, so blended edge pixels count too. On white,
        // blue minus red is 0.
        auto inked = [&](int group) {
            const QRect r = d.IndicatorRect(group);
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.blue() - c.red() > 60) return true;  // the blue of slot 13 over white
                }
            }
            return false;
        };
        // RPN belongs in slot 0 and the number base in slot 9, even though the slots between them
        // are empty: indicators do not move up to fill gaps.
        QVERIFY(inked(0));
        QVERIFY(inked(9));
        QVERIFY(!inked(2));
        QVERIFY(!inked(8));
    }

    void tapsAreReportedOnlyWhenReleasedInside() {
        CMainDisplay d(nullptr);
        d.resize(240, 10);
        d.ApplySettings(CurrentTheme());
        d.show();
        // The spy records only signals sent after it is made, so it comes before the first click.
        QSignalSpy taps(&d, &CDisplayPane::Tapped);
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(taps.count(), 1);
        QCOMPARE(taps.at(0).at(0).toInt(), 240);
        QCOMPARE(taps.at(0).at(1).toInt(), 200);
        QCOMPARE(taps.at(0).at(2).toUInt(), 0u);
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(20, 10));
        // Released at y = 200, far below the pane's height of 33, so the count stays at 1.
        QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(20, 200));
        QCOMPARE(taps.count(), 1);
    }

    // A number wider than its line is drawn smaller, never cut at the left,
    // and the unit label keeps clear of it.
    void longNumberKeepsItsDigitsAndClearsTheLabel_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("handheld width") << 240;
        QTest::newRow("narrow") << 160;
    }
    void longNumberKeepsItsDigitsAndClearsTheLabel() {
        QFETCH(int, width);
        g_config.config2 = static_cast<uint16_t>(1 << 8);
        g_calc.stackValue[0] = -1.2345678901234e-300;
        g_calc.stackTag[0] = unit_tag::kInches;
        CMainDisplay d(nullptr);
        d.resize(width, 10);
        d.ApplySettings(CurrentTheme());
        QVERIFY(!d.ShownLine(0).label.empty());
        const QImage image = Render(d);
        const QRect line = d.LineRect(0);
        // Lists the columns holding a pixel of exactly the slot's colour. They are found from left
        // to right, so first and last are the edges of the drawn text.
        auto columnsOf = [&](int slot) {
            QList<int> columns;
            for (int x = line.left(); x <= line.right(); ++x) {
                if (HasColor(image, QRect(x, line.top(), 1, line.height()), SlotColor(g_colorTable, slot)))
                    columns << x;
            }
            return columns;
        };
        const QList<int> number = columnsOf(slot::kNegativeText);
        const QList<int> label = columnsOf(slot::kLabelText);
        // first() and last() need a list with entries, so both lists are checked before they are
        // compared.
        QVERIFY(!number.isEmpty());
        QVERIFY(!label.isEmpty());
        QVERIFY2(label.last() < number.first(),
                 qPrintable(QString("label to %1, number from %2").arg(label.last()).arg(number.first())));
        // The minus sign leads the ink, a few pixels in from the label, and the last digit ends at the right.
        QVERIFY(number.last() > line.right() - 8);
    }
};

}  // namespace tallix

// Widgets need the application object that this macro creates before running the tests.
QTEST_MAIN(tallix::MainDisplayTest)
#include "main_display_test.moc"
