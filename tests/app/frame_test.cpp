// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a person would: hardware keys, keypad clicks,
// the clipboard, message boxes answered by the test, and restarts on a real
// store in a temporary folder.

#include <sys/stat.h>

#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/calc_frame.h"
#include "app/page_list.h"
#include "app/page_toolbar.h"
#include "app/startup.h"
#include "app/tape_panel.h"
#include "calculator_under_test.h"
#include "core/records.h"
#include "engine/undo.h"
#include "panes/keypads.h"
#include "panes/label_face.h"
#include "panes/main_display.h"
#include "prefs/input_method_dialog.h"
#include "scripted_boxes.h"
#include "widgets/help_viewer.h"

namespace tallix {

// The accessibility tree from the application's root, as a screen reader walks it.
QAccessibleInterface* FindBelow(QAccessibleInterface* node, QAccessible::Role role, const QString& name) {
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        if (child->role() == role && child->text(QAccessible::Name) == name) return child;
        // Closed menus hang below the menu bar; a reader does not walk them.
        if (child->role() == QAccessible::MenuBar) continue;
        if (QAccessibleInterface* found = FindBelow(child, role, name)) return found;
    }
    return nullptr;
}

QAccessibleInterface* FindInTree(QAccessible::Role role, const QString& name) {
    return FindBelow(QAccessible::queryAccessibleInterface(qApp), role, name);
}

// Each parent lists the child it is the parent of, up to the application.
bool LeadsToTheRoot(QAccessibleInterface* node) {
    for (; node && node->role() != QAccessible::Application; node = node->parent()) {
        QAccessibleInterface* parent = node->parent();
        if (!parent || parent->indexOfChild(node) < 0 || parent->child(parent->indexOfChild(node)) != node)
            return false;
    }
    return node != nullptr;
}

bool NothingHiddenBelow(QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        if (child->state().invisible) {
            qWarning("hidden in the tree: %s", qPrintable(child->text(QAccessible::Name)));
            return false;
        }
        // Closed menus and the entries of a closed list are not walked.
        if (child->role() == QAccessible::MenuBar || child->role() == QAccessible::ComboBox) continue;
        if (!NothingHiddenBelow(child)) return false;
    }
    return true;
}

class FrameTest;
// One thing done in the window, as a column of a data-driven test.
using FrameStep = void (FrameTest::*)();

}  // namespace tallix

Q_DECLARE_METATYPE(tallix::FrameStep)

namespace tallix {

class FrameTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    // Writes the field in the configuration and nothing else; the caller follows it with
    // refreshAfterSettings so that the window takes up the new number of lines.
    static void setDisplayLines(int lines) {
        config2_field::kDisplayLines.Set(g_config.config2, static_cast<unsigned>(lines));
    }

    // Looked up at each call instead of being kept, so that no pointer is carried over a restart.
    CPageList* pageList() const { return frame()->findChild<CPageList*>(); }

    // The names a screen reader meets walking the tree from the application's root.
    static QStringList AccessibleNames() {
        QStringList names;
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
            if (!node || depth > 12) return;
            names << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(qApp), 0);
        return names;
    }

    // Answers the next modal window with a key, as a user would.
    static void answerNextModalWith(Qt::Key key, QString* answered = nullptr) {
        // Call this before the action that opens the window, because that action may not return
        // until the window is closed. The class name is stored before the key is sent, while the
        // modal still exists. The lambda keeps the address of the caller's string, so the string
        // must live until the modal has opened.
        WhenModalOpens([key, answered](QWidget* modal) {
            if (answered) *answered = QString::fromLatin1(modal->metaObject()->className());
            QTest::keyClick(modal->windowHandle(), key);
        });
    }

    // The popup the page list opened, its entry for the page clicked once the
    // toolkit takes clicks in it (it ignores them for a double-click's time).
    void choosePageWithTheMouse(int page) {
        // The click only starts the popup, so its view is waited for before an entry's place is
        // asked for.
        QTest::mouseClick(pageList(), Qt::LeftButton);
        QAbstractItemView* view = pageList()->view();
        QTRY_VERIFY(view->isVisible());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // visualRect is given in the viewport's coordinates, which is why the click below goes to
        // the viewport and not to the view.
        const QRect entry = view->visualRect(pageList()->model()->index(page, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QTRY_VERIFY(!view->isVisible());
    }

    void clickKey(FunctionCode code) {
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        for (int row = 1; row <= keypad->Rows(); ++row) {
            for (int column = 1; column <= keypad->Columns(); ++column) {
                if (keypad->CodeAt(row, column, keypad->ShiftLevelShown()) != code) continue;
                const QPointF centre = QRectF(keypad->KeyRect({row, column})).center() * keypad->Zoom();
                QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
                return;
            }
        }
        QFAIL(qPrintable(QString("no key for code %1").arg(code)));
    }

    // ---- what a user does before typing on (typingGoesOnAfter) ----------------

    void answerTheFirstStartDialog() {
        QVERIFY(firstStart());
        answerNextModalWith(Qt::Key_Return);
        RunFirstStartDialog(*frame());
        QVERIFY(QTest::qWaitForWindowActive(frame()));
    }

    void choosePageTwoWithTheMouse() {
        type("3+4=");
        choosePageWithTheMouse(2);
        QCOMPARE(KeyboardPage(), 2);
    }

    void typedLettersLeaveThePage() {
        QCOMPARE(KeyboardPage(), 2);  // typed letters do not search the list
        type("USP");
        QCOMPARE(KeyboardPage(), 2);
    }

    void clickEight() { clickKey(code::kDigit8); }

    void turnTheWheelOnThePageList() {
        QWheelEvent wheel(QPointF(5, 5), pageList()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pageList(), &wheel);
        QCOMPARE(KeyboardPage(), 1);
    }

    void switchToTheBasicView() {
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Basic);
        type("PU");
        QCOMPARE(KeyboardPage(), 0);
    }

    // The menus open from the keyboard; the arrows and Return work inside them.
    void chooseViewsFromTheMenu() {
        press(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick(menu->windowHandle(), Qt::Key_B);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(ViewMode(), View::Basic);
        press(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        menu = QApplication::activePopupWidget();
        auto* view = qobject_cast<QMenu*>(menu);
        QVERIFY(view);
        while (view->activeAction() == nullptr || QString(view->activeAction()->text()).remove('&') != "Advanced") {
            QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        }
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(ViewMode(), View::Advanced);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame()));
    }

    void undoWithNothingToUndo() {
        press(Qt::Key_Z, Qt::ControlModifier);  // nothing to undo: the keys keep their message
        QCOMPARE(boxes_.titles.size(), 1);
    }

    void redoWithTheDesktopsMessageBox() {
        frame()->SetMessageBoxes(nullptr);  // the desktop's own message box
        QString shown;
        answerNextModalWith(Qt::Key_Return, &shown);
        press(Qt::Key_Y, Qt::ControlModifier);  // nothing to redo
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(frame()));
    }

    void openAndCancelPreferences() {
        QString answered;
        answerNextModalWith(Qt::Key_Escape, &answered);
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_P);  // Preferences...
        QTRY_VERIFY(!answered.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowActive(frame()));
    }

    // Without a browser (the offscreen desktop has none) the guide opens in
    // the program's own viewer at the anchor.
    void openAndCloseTheGuide() {
        press(Qt::Key_F1);
        auto* viewer = frame()->findChild<CHelpViewer*>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->browser()->source().fragment(), QStringLiteral("Main_Contents"));
        QVERIFY(viewer->browser()->toPlainText().contains("Tallix"));
        viewer->close();
        frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame()));
    }

private slots:
    void initTestCase() { setUpRun(); }

    void init() {
        QSettings().clear();  // every test starts as a first start, window settings too
        setUpTest();
    }

    void cleanup() { tearDownTest(); }

    void firstStartAsksForTheInputMethodAndKeepsTheChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<InputMethod>("method");
        QTest::newRow("Simple") << "Simple" << InputMethod::Simple;
        QTest::newRow("Precedence") << "Precedence" << InputMethod::Precedence;
        QTest::newRow("RPN") << "RPN" << InputMethod::Rpn;
    }
    void firstStartAsksForTheInputMethodAndKeepsTheChoice() {
        QFETCH(QString, choice);
        QFETCH(InputMethod, method);
        QVERIFY(firstStart());
        QTimer::singleShot(0, [choice] {
            auto* dialog = qobject_cast<CInputMethodDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->InputCombo()->setCurrentIndex(dialog->InputCombo()->findText(choice));
            dialog->accept();
        });
        RunFirstStartDialog(*frame());
        QCOMPARE(CurrentInputMethod(), method);
        restart();
        QVERIFY(!firstStart());
        QCOMPARE(HasBit(g_config.config1, config1_field::kRpn), method == InputMethod::Rpn);
        QCOMPARE(HasBit(g_config.config1, config1_field::kPrecedence), method == InputMethod::Precedence);
        QCOMPARE(CurrentInputMethod(), method);
    }

    void hardwareKeysCompute() {
        type("2+3=");
        QCOMPARE(X(), 5.0);
        // The prefix S takes the two digits that follow as a register number, so 5, the result
        // still in X, goes to register 47.
        type("S47");
        QCOMPARE(g_regs.reg[47], 5.0);
    }

    // The arrows step through the pages in a ring: up from page 0 lands on the User page, and down
    // from there comes back to 0.
    void upArrowOnGeneralSelectsUser() {
        press(Qt::Key_Up);
        QCOMPARE(KeyboardPage(), kUserPage);
        press(Qt::Key_Down);
        QCOMPARE(KeyboardPage(), 0);
    }

    void keypadClickRunsItsCode() {
        clickKey(code::kDigit4);
        clickKey(code::kDigit2);
        QCOMPARE(X(), 42.0);
        clickKey(code::kSqrt);
        // QCOMPARE allows doubles a small relative difference, so the root need not match to the
        // last bit. Against 0.0, as after the clear key below, only an exact zero passes.
        QCOMPARE(X(), std::sqrt(42.0));
        clickKey(code::kClear);
        QCOMPARE(X(), 0.0);
    }

    void copyAndPasteGoThroughTheSystemClipboard() {
        type("1.5*3=");
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("4.5"));
        // A signed text is used to show that the minus sign is taken as part of the number and not
        // as a subtraction from the 4.5 in X.
        QApplication::clipboard()->setText("-12.5");
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(X(), -12.5);
    }

    void cutOfAnErrorChangesNothing() {
        type("1/0=");
        // Set after the error has appeared, so that anything the cut put on the clipboard would
        // replace this text and be noticed.
        QApplication::clipboard()->setText("kept");
        // Y is read while the error stands, as the value to compare with once the cut has been
        // tried.
        const double y = Y();
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(Y(), y);
    }

    void samePrefixTwiceOpensTheUserRegistersWithThePrefixPending() {
        QString opened;
        // Prepared before the keys are typed, since the second S opens the view and waits for it.
        // The title is noted before reject closes the view.
        WhenModalOpens([&opened](QWidget* modal) {
            if (auto* view = qobject_cast<QDialog*>(modal)) {
                opened = view->windowTitle();
                view->reject();
            }
        });
        type("SS");
        QCOMPARE(opened, QString("User Registers"));
        // Closing the view without a choice leaves the store prefix waiting for its two digits, so
        // the person can still type a register number.
        QCOMPARE(g_calc.pendingPrefix, code::kStoreTwo);
        QVERIFY(boxes_.titles.isEmpty());
    }

    void cancelledClearAllChangesNothing() {
        type("9S12");
        boxes_.answer = false;
        frame()->Commands().ExecuteKey(code::kClearAllCA);
        QCOMPARE(boxes_.titles, QStringList{"Clear All"});
        QCOMPARE(g_regs.reg[12], 9.0);
    }

    // The end of a run writes the window's settings only when one of them
    // changed; a settings file kept as it is is not made anew (which gives it
    // a new inode).
    void windowSettingsAreWrittenOnlyWhenChanged() {
        // The first start's size, and the window as the next start restores it.
        restart();
        restart();
        const QByteArray file = QFile::encodeName(QSettings().fileName());
        const auto inode = [&file] {
            struct stat status {};
            return ::stat(file.constData(), &status) == 0 ? status.st_ino : ino_t{0};
        };
        const ino_t kept = inode();
        QVERIFY(kept != 0);
        const QRect geometry = frame()->geometry();
        restart();
        QCOMPARE(inode(), kept);
        QCOMPARE(frame()->geometry(), geometry);
        press(Qt::Key_Plus, Qt::ControlModifier);
        const double zoom = frame()->Zoom();
        restart();
        QVERIFY(inode() != kept);
        QCOMPARE(frame()->Zoom(), zoom);
    }

    // A start makes only the keypad it shows; the other view's is made when
    // that view is first shown, and the window kept room for it all along.
    void eachViewsKeypadIsMadeWhenFirstShown() {
        QCOMPARE(ViewMode(), View::Advanced);
        QVERIFY(!frame()->BasicKeypad());
        QVERIFY(AccessibleNames().contains("Advanced keypad"));
        QVERIFY(!AccessibleNames().contains("Basic keypad"));
        const QSize minimum = frame()->minimumSize();
        const QSize size = frame()->size();
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Basic);
        QVERIFY(frame()->BasicKeypad());
        QCOMPARE(frame()->CurrentKeypad(), static_cast<CKeyboardWnd*>(frame()->BasicKeypad()));
        QVERIFY(AccessibleNames().contains("Basic keypad"));
        QCOMPARE(frame()->minimumSize(), minimum);
        QCOMPARE(frame()->size(), size);
        QCOMPARE(frame()->BasicKeypad()->Zoom(), frame()->Zoom());
        QCOMPARE(frame()->BasicKeypad()->geometry(), frame()->AdvancedKeypad()->geometry());
        type("2+3=");
        QCOMPARE(X(), 5.0);
        press(Qt::Key_Right);
        QCOMPARE(frame()->CurrentKeypad(), static_cast<CKeyboardWnd*>(frame()->AdvancedKeypad()));
        press(Qt::Key_Left);
        restart();
        QCOMPARE(ViewMode(), View::Basic);
        QVERIFY(!frame()->AdvancedKeypad());
        QVERIFY(!AccessibleNames().contains("Advanced keypad"));
        QCOMPARE(frame()->size(), size);
        press(Qt::Key_Right);
        QCOMPARE(ViewMode(), View::Advanced);
        QVERIFY(frame()->AdvancedKeypad()->isVisible());
        QCOMPARE(frame()->AdvancedKeypad()->Page(), KeyboardPage());
        QVERIFY(frame()->AdvancedKeypad()->LabelBand() > 0);
    }

    void restartRestoresWhereTheUserWas() {
        type("12+34");
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        type("S");
        const CalcState before = g_calc;
        restart();
        QVERIFY(Entering());
        QCOMPARE(QByteArray(g_calc.entryText.data()), QByteArray("34"));
        QCOMPARE(g_calc.pendingPrefix, before.pendingPrefix);
        QCOMPARE(KeyboardPage(), 2);
        QCOMPARE(g_calc.stackValue, before.stackValue);
        // The end of a run keeps the label masks it drew for the next start.
        QVERIFY(QFileInfo(dir().filePath("cache/tallix/label-masks")).size() > 0);
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Basic);
        restart();
        QCOMPARE(ViewMode(), View::Basic);
        QCOMPARE(frame()->CurrentKeypad(), static_cast<CKeyboardWnd*>(frame()->BasicKeypad()));
    }

    // With "Quick Switch" the pages are chosen by nine picture buttons at the
    // bottom, sized with the zoom, and the page list is hidden.
    void quickSwitchShowsThePageToolbar() {
        g_config.config3 |= config3_field::kQuickSwitch;
        frame()->RefreshAfterSettings();
        auto* bar = frame()->findChild<CPageToolbar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QVERIFY(!frame()->findChild<QComboBox*>()->isVisible());
        const QList<QToolButton*> pages = bar->findChildren<QToolButton*>();
        QCOMPARE(pages.size(), kPageCount);
        QCOMPARE(pages.at(7)->toolTip(), QStringLiteral("Date & Time"));
        QVERIFY(pages.at(0)->isChecked());

        frame()->SetZoom(2.0);
        QCOMPARE(pages.at(3)->size(), QSize(2 * CPageToolbar::kButtonWidth, 2 * CPageToolbar::kButtonHeight));
        QCOMPARE(bar->height(), 2 * CPageToolbar::kBarHeight);
        QCOMPARE(bar->geometry().bottom(), bar->parentWidget()->height() - 1);
        QCOMPARE(frame()->CurrentKeypad()->geometry().bottom() + 1, bar->y());
        QCOMPARE(bar->width(), bar->parentWidget()->width() + 2);
        const QPixmap picture = pages.at(3)->icon().pixmap(pages.at(3)->iconSize());
        QCOMPARE(picture.deviceIndependentSize().toSize(),
                 QSize(2 * CPageToolbar::kPictureWidth, 2 * CPageToolbar::kPictureHeight));
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            for (int x = 0; x < image.width() && !ink; ++x) ink = qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY(ink);
        frame()->SetZoom(1.0);

        QTest::mouseClick(pages.at(2), Qt::LeftButton);
        QCOMPARE(KeyboardPage(), 2);
        QVERIFY(pages.at(2)->isChecked());
        QVERIFY(!pages.at(0)->isChecked());
        press(Qt::Key_Down);
        QVERIFY(pages.at(3)->isChecked());

        press(Qt::Key_Left);  // the Basic view has no page selector
        QVERIFY(!bar->isVisible());
    }

    // At 100 % and the smallest window, the menus and the page list still
    // fit the menu bar without an overflow button.
    void menusAndPageListFitTheNarrowestWindow() {
        frame()->ZoomWindow(1.0);
        frame()->resize(1, 1);
        QTRY_COMPARE(frame()->centralWidget()->width(), frame()->centralWidget()->minimumWidth());
        QMenuBar* bar = frame()->menuBar();
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QVERIFY(!overflow->isVisible());
        for (QAction* menu : bar->actions()) QVERIFY2(!bar->actionGeometry(menu).isEmpty(), qPrintable(menu->text()));
        QVERIFY(pageList()->isVisible());
        const QRect listArea = pageList()->geometry();
        for (QAction* menu : bar->actions()) QVERIFY(!bar->actionGeometry(menu).intersects(listArea));
    }

    // The page list is as high as a list of the same entries and never
    // narrower than the handheld's; every name shows whole at every zoom.
    void pageListIsAsHighAsAnOrdinaryList() {
        CPageList pages(nullptr);
        // An ordinary combo box with the same entries, style and font serves as the measure, so no
        // pixel height has to be written down that would differ between desktops.
        QComboBox plain;
        for (int i = 0; i < pages.count(); ++i) plain.addItem(pages.itemText(i));
        QCOMPARE(pages.count(), kPageCount);
        QCOMPARE(pages.sizeHint().height(), plain.sizeHint().height());
        QVERIFY(pages.sizeHint().width() >= CPageList::kMinimumWidth);
        QCOMPARE(pages.minimumSizeHint(), pages.sizeHint());
        QFont larger = pages.font();
        larger.setPixelSize(3 * QFontMetrics(larger).height());
        pages.setFont(larger);
        plain.setFont(larger);
        QCOMPARE(pages.sizeHint().height(), plain.sizeHint().height());
    }

    void pageListShowsWholeNamesAtEveryZoom() {
        for (const double zoom : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0}) {
            frame()->SetZoom(zoom);
            CPageList* list = pageList();
            list->resize(list->sizeHint());
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = QRect(QPoint(0, 0), list->size());
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int page = 0; page < list->count(); ++page) {
                const qreal text = QFontMetricsF(list->font()).horizontalAdvance(list->itemText(page));
                QVERIFY2(text <= field.width(), qPrintable(QString("%1 at %2").arg(list->itemText(page)).arg(zoom)));
            }
        }
    }

    // The zoom commands scale the window with the calculator.
    void zoomCommandsScaleTheWindow() {
        auto command = [this](const QString& text) {
            for (QAction* a : frame()->findChildren<QAction*>()) {
                if (QString(a->text()).remove('&') == text) return a;
            }
            return static_cast<QAction*>(nullptr);
        };
        QWidget* client = frame()->centralWidget();
        const QSize before = client->size();
        const double zoom = frame()->CurrentKeypad()->Zoom();
        command("Zoom In")->trigger();
        QCOMPARE(frame()->CurrentKeypad()->Zoom(), zoom + 0.25);
        QVERIFY(std::abs(client->width() - before.width() * (zoom + 0.25) / zoom) <= 1);
        QVERIFY(std::abs(client->height() - before.height() * (zoom + 0.25) / zoom) <= 1);
        command("Actual Size")->trigger();
        QCOMPARE(frame()->CurrentKeypad()->Zoom(), 1.0);
        QVERIFY(std::abs(client->width() - before.width() / zoom) <= 1);
        command("Zoom Out")->trigger();  // already the smallest
        QCOMPARE(frame()->CurrentKeypad()->Zoom(), 1.0);
    }

    void everyPagePictureIsInTheTypeface() {
        for (int page = 0; page < kPageCount; ++page) {
            // The text is passed as the message so that a failure tells which page's picture lacks
            // a glyph.
            QVERIFY2(HasAllGlyphs(CPageToolbar::PictureText(page), true), qPrintable(CPageToolbar::PictureText(page)));
        }
    }

    // ---- the keyboard reaches the calculator, whatever was used last ----------

    // The last thing the user did, as a step of each case below (with its own
    // checks), then keys typed on and their result.
    void typingGoesOnAfter_data() {
        QTest::addColumn<FrameStep>("whatWasDone");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("thenReturn");
        QTest::addColumn<double>("result");
        QTest::addColumn<FrameStep>("afterwards");
        const FrameStep nothing = nullptr;
        QTest::newRow("the first start's dialog")
            << &FrameTest::answerTheFirstStartDialog << "7*6" << true << 42.0 << nothing;
        QTest::newRow("a page chosen with the mouse")
            << &FrameTest::choosePageTwoWithTheMouse << "2+2" << true << 4.0 << &FrameTest::typedLettersLeaveThePage;
        QTest::newRow("a keypad click") << &FrameTest::clickEight << "+1=" << false << 9.0 << nothing;
        QTest::newRow("a wheel turn on the page list")
            << &FrameTest::turnTheWheelOnThePageList << "2*3=" << false << 6.0 << nothing;
        QTest::newRow("the switch to the Basic view")
            << &FrameTest::switchToTheBasicView << "9-3=" << false << 6.0 << nothing;
        QTest::newRow("a menu command") << &FrameTest::chooseViewsFromTheMenu << "5*5=" << false << 25.0 << nothing;
        QTest::newRow("the program's message box")
            << &FrameTest::undoWithNothingToUndo << "1+1=" << false << 2.0 << nothing;
        QTest::newRow("the desktop's message box")
            << &FrameTest::redoWithTheDesktopsMessageBox << "2+5=" << false << 7.0 << nothing;
        QTest::newRow("a dialog") << &FrameTest::openAndCancelPreferences << "3*3=" << false << 9.0 << nothing;
        QTest::newRow("the guide") << &FrameTest::openAndCloseTheGuide << "8/2=" << false << 4.0 << nothing;
    }

    void typingGoesOnAfter() {
        QFETCH(FrameStep, whatWasDone);
        QFETCH(QString, typed);
        QFETCH(bool, thenReturn);
        QFETCH(double, result);
        QFETCH(FrameStep, afterwards);
        (this->*whatWasDone)();
        if (QTest::currentTestFailed()) return;
        type(typed);
        if (thenReturn) press(Qt::Key_Return);
        QCOMPARE(X(), result);
        if (afterwards) (this->*afterwards)();
    }

    // No child of the window takes the keyboard: the frame holds it. The one
    // exception is the tape's list, which a user enters on purpose (a click or
    // Tab) and which hands the calculator's keys back (tape_panel_test); showing
    // the tape leaves the keys with the frame.
    void noChildTakesTheKeyboardFocus() {
        // The tape panel is made when it is first shown: the window is
        // checked before that and again with the panel in it.
        const auto checkChildren = [this] {
            const QWidget* tapeList = frame()->TapePanel() ? frame()->TapePanel()->List() : nullptr;
            for (QWidget* child : frame()->findChildren<QWidget*>()) {
                if (child->isWindow() || child == tapeList) continue;
                QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->metaObject()->className()));
            }
        };
        checkChildren();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame()));
        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(frame()->TapePanel()->isVisible());
        checkChildren();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame()));
        type("7*6");
        press(Qt::Key_Return);
        QCOMPARE(X(), 42.0);
    }

    // ---- menus -----------------------------------------------------------------

    // Every menu and every item has a mnemonic of its own within its menu.
    void everyMenuItemHasAMnemonic() {
        QMenuBar* bar = frame()->menuBar();
        QStringList titles;
        for (QAction* menu : bar->actions()) titles << menu->text();
        // The order is checked as well, because undoAndRedoFollowWhatIsLeft takes the Edit menu by
        // its index 1.
        QCOMPARE(titles, (QStringList{"&View", "&Edit", "&Options", "&Help"}));
        for (QAction* menuAction : bar->actions()) {
            // A new set for each menu, since the same letter may be used again in another one.
            QSet<QChar> letters;
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->isSeparator()) continue;
                const qsizetype at = item->text().indexOf('&');
                // The mark must exist and have a character after it: in "Cu&t" it is at 2 and the
                // letter is t. A mark at the very end would leave nothing to read.
                QVERIFY2(at >= 0 && at + 1 < item->text().size(), qPrintable(item->text()));
                // Mnemonics do not depend on case, so C and c count as the same letter.
                const QChar letter = item->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters.insert(letter);
            }
        }
    }

    void editMenuShowsItsShortcuts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("Undo") << "Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("Redo") << "Redo" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("Cut") << "Cut" << QKeySequence(Qt::CTRL | Qt::Key_X);
        QTest::newRow("Copy") << "Copy" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("Paste") << "Paste" << QKeySequence(Qt::CTRL | Qt::Key_V);
        QTest::newRow("Quit") << "Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("User Guide") << "User Guide" << QKeySequence(Qt::Key_F1);
    }
    void editMenuShowsItsShortcuts() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        QAction* action = command(item);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), shortcut);
        if (!action->isEnabled()) return;
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(window(), shortcut);
        QCOMPARE(triggered.size(), 1);
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) QFAIL("a window stayed open");
        if (auto* viewer = frame()->findChild<CHelpViewer*>()) viewer->close();
    }

    // Undo and Redo are offered only when there is something to undo or redo.
    void undoAndRedoFollowWhatIsLeft() {
        QAction* undo = command("Undo");
        QAction* redo = command("Redo");
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The plus completes a step that can be undone. Undoing it makes Redo available, and
        // redoing it uses that up again.
        type("5+");
        QVERIFY(undo->isEnabled());
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(redo->isEnabled());
        press(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!redo->isEnabled());
        QVERIFY(boxes_.titles.isEmpty());
        // The menu checks again as it opens.
        ResetUndo();
        QMenu* edit = frame()->menuBar()->actions().at(1)->menu();
        // ResetUndo empties the history without running a command, so the signal sent on opening
        // the menu is emitted by hand to make the actions look again.
        emit edit->aboutToShow();
        QVERIFY(!undo->isEnabled());
    }

    void zoomInWithCtrlEquals() {
        frame()->ZoomWindow(1.0);
        press(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(frame()->Zoom(), 1.25);
        press(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(frame()->Zoom(), 1.0);
    }

    void caretTypesThePower() {
        type("2^10=");
        QCOMPARE(X(), 1024.0);
    }

    // The keys of the table "Typing on the keyboard", typed into the window
    // in Simple: what is typed first, a key without text, what is typed then.
    void typedKeysDoWhatTheGuideSays_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("then");
        QTest::addColumn<double>("x");
        QTest::newRow("point") << "1.5=" << 0 << "" << 1.5;
        QTest::newRow("comma is the point") << "1,5=" << 0 << "" << 1.5;
        QTest::newRow("E is EEX") << "2E3=" << 0 << "" << 2000.0;
        QTest::newRow("x multiplies") << "6x7=" << 0 << "" << 42.0;
        QTest::newRow("star multiplies") << "6*7=" << 0 << "" << 42.0;
        QTest::newRow("minus, then divide, left to right") << "9-1/2=" << 0 << "" << 4.0;
        QTest::newRow("percent of the number before") << "200+10%=" << 0 << "" << 220.0;
        QTest::newRow("parentheses") << "2*(3+4)=" << 0 << "" << 14.0;
        QTest::newRow("S stores, R recalls") << "5S05" << int(Qt::Key_Delete) << "R05" << 5.0;
        QTest::newRow("Backspace takes back a digit") << "123" << int(Qt::Key_Backspace) << "=" << 12.0;
        QTest::newRow("Delete clears the calculation") << "12+3" << int(Qt::Key_Delete) << "4=" << 4.0;
        QTest::newRow("Return is =") << "12+30" << int(Qt::Key_Return) << "" << 42.0;
    }

    void typedKeysDoWhatTheGuideSays() {
        QFETCH(QString, first);
        QFETCH(int, key);
        QFETCH(QString, then);
        QFETCH(double, x);
        type(first);
        if (key != 0) press(static_cast<Qt::Key>(key));
        type(then);
        QCOMPARE(X(), x);
    }

    // What Return does with each "Action" of the Preferences, typed into the window.
    void returnDoesTheAction_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("x");
        QTest::newRow("Default: =") << 0 << 8.0;
        QTest::newRow("Do nothing") << 1 << 3.0;
        QTest::newRow("Repeat last key: + 3 again") << 3 << 11.0;
        QTest::newRow("Play macro: doubled") << 5 << 16.0;
    }

    void returnDoesTheAction() {
        QFETCH(int, action);
        QFETCH(double, x);
        // The macro doubles X; then 5 + 3 = 8, and 5 + 3 typed again before Return.
        clickKey(code::kShift);
        clickKey(code::kRecord);
        type("*2=");
        clickKey(code::kShift);
        clickKey(code::kStop);
        type("5+3=");
        QCOMPARE(X(), 8.0);
        config4_field::kActionKey.Set(g_config.config4, static_cast<unsigned>(action));
        if (action != 3) type("5+3");  // Repeat last key repeats the = just typed
        press(Qt::Key_Return);
        QCOMPARE(X(), x);
    }

    // Left and Right each switch between the Advanced and the Basic view.
    void leftAndRightSwitchTheView() {
        QCOMPARE(ViewMode(), View::Advanced);
        press(Qt::Key_Right);
        QCOMPARE(ViewMode(), View::Basic);
        press(Qt::Key_Right);
        QCOMPARE(ViewMode(), View::Advanced);
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Basic);
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Advanced);
    }

    void returnIsEnterInRpn() {
        SetBit(g_config.config1, config1_field::kRpn, true);
        SetModeFlag(mode_flag::kRpn, true);
        type("12");
        press(Qt::Key_Return);
        type("30+");
        QCOMPARE(X(), 42.0);
    }

    // On the Programmer page in hexadecimal, E and the other letters are digits.
    void lettersAreHexadecimalDigitsInHexadecimal() {
        for (int page = 0; page < 4; ++page) press(Qt::Key_Down);
        QCOMPARE(KeyboardPage(), 4);
        clickKey(code::kHex);
        type("E");
        QCOMPARE(X(), 14.0);
        type("f");
        QCOMPARE(X(), 0xEF * 1.0);
    }

    // ---- sizes ---------------------------------------------------------------------

    // Zoom in stops at the largest step at which the window fits the screen,
    // the tape beside the keypad counted when it is shown.
    void zoomStopsAtTheScreen_data() {
        QTest::addColumn<int>("tapeWidth");
        QTest::newRow("no tape") << 0;
        QTest::newRow("a wide tape") << 400;
    }
    void zoomStopsAtTheScreen() {
        QFETCH(int, tapeWidth);
        if (tapeWidth > 0) {
            QSettings().setValue("tape/width", tapeWidth);
            press(Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(frame()->TapePanel()->width(), tapeWidth);
        }
        const QRect area = frame()->screen()->availableGeometry();
        for (int i = 0; i < 16; ++i) {
            press(Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY(frame()->frameGeometry().width() <= area.width());
            QVERIFY(frame()->frameGeometry().height() <= area.height());
        }
        const double zoom = frame()->Zoom();
        QVERIFY(zoom > 1.0);
        QVERIFY(zoom < 4.0);  // the offscreen screen is too small for 400 %
        const QSize client = frame()->centralWidget()->size();
        const QSize room = frame()->size() - client;
        QVERIFY(client.width() * (zoom + 0.25) / zoom + room.width() > area.width() ||
                client.height() * (zoom + 0.25) / zoom + room.height() > area.height());
        if (tapeWidth > 0) QCOMPARE(frame()->TapePanel()->width(), tapeWidth);
    }

    void menuBarAndPageListScaleWithTheZoom() {
        frame()->SetZoom(1.0);
        const QFont font = frame()->menuBar()->font();
        const int listHeight = pageList()->sizeHint().height();
        const int barHeight = frame()->menuBar()->sizeHint().height();
        frame()->SetZoom(2.0);
        QCOMPARE(frame()->menuBar()->font().pointSizeF(), 2 * font.pointSizeF());
        QCOMPARE(pageList()->font().pointSizeF(), 2 * font.pointSizeF());
        QCOMPARE(frame()->menuBar()->actions().at(0)->menu()->font().pointSizeF(), 2 * font.pointSizeF());
        QVERIFY(pageList()->sizeHint().height() > 3 * listHeight / 2);
        QVERIFY(frame()->menuBar()->sizeHint().height() > 3 * barHeight / 2);
    }

    // The smallest window still gives every key room for a label.
    void minimumSizeKeepsEveryLabel_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("basic");
        QTest::newRow("Advanced, 100 %") << 1.0 << false;
        QTest::newRow("Advanced, 125 %") << 1.25 << false;
        QTest::newRow("Basic, 200 %") << 2.0 << true;
    }
    void minimumSizeKeepsEveryLabel() {
        QFETCH(double, zoom);
        QFETCH(bool, basic);
        if (basic) press(Qt::Key_Left);
        frame()->SetZoom(zoom);
        frame()->resize(1, 1);
        QWidget* client = frame()->centralWidget();
        QTRY_COMPARE(client->size(), client->minimumSize());
        const CKeyboardWnd* keypad = frame()->CurrentKeypad();
        QVERIFY(keypad->width() >= 1);
        const QSize label(21, 11);  // the small sheet's cell
        const int frame = g_frameMetrics.KeyFrame();
        QVERIFY(keypad->Grid().cellWidth - 2 * frame >= label.width());
        QVERIFY(keypad->Grid().cellHeight - 2 * frame >= label.height());
    }

    // A first start opens at a size where the keys show their shifted labels,
    // inside the screen.
    void firstStartShowsTheShiftedLabels() {
        QVERIFY(firstStart());
        QVERIFY(frame()->AdvancedKeypad()->LabelBand() > 0);
        const QRect area = frame()->screen()->availableGeometry();
        QVERIFY(frame()->frameGeometry().width() <= area.width());
        QVERIFY(frame()->frameGeometry().height() <= area.height());
    }

    // After a restart with the shift active, the keys show the shifted plane
    // and the next key runs its shifted function.
    void shiftSurvivesARestart() {
        frame()->Commands().ExecuteKey(code::kShift);
        QVERIFY(EntryFlag(entry_flag::kShift));
        restart();
        QVERIFY(EntryFlag(entry_flag::kShift));
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        QCOMPARE(keypad->ShiftLevelShown(), 1);
        // The first key with a function of its own on the shifted plane.
        Cell cell;
        for (int row = 1; row <= keypad->Rows() && cell.row == 0; ++row) {
            for (int column = 1; column <= keypad->Columns() && cell.row == 0; ++column) {
                const FunctionCode shifted = keypad->CodeAt(row, column, 1);
                if (shifted != keypad->CodeAt(row, column, 0) && shifted != kNoFunction) cell = {row, column};
            }
        }
        QVERIFY(cell.row != 0);
        const FunctionCode shifted = keypad->CodeAt(cell.row, cell.column, 1);
        QSignalSpy sent(keypad, &CKeyboardWnd::KeyPressed);
        const QPointF centre = QRectF(keypad->KeyRect(cell)).center() * keypad->Zoom();
        QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), static_cast<int>(shifted));
        QVERIFY(!EntryFlag(entry_flag::kShift));
    }

    // The rounded-up panes leave no pixel unpainted at a fractional zoom,
    // with one display line (the seam under the display) and four (at the
    // bottom of the window).
    void noUnpaintedSeam_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("lines");
        for (const double zoom : {1.0, 1.25, 1.75}) {
            for (const int lines : {1, 4}) QTest::addRow("%d %%, %d lines", int(zoom * 100), lines) << zoom << lines;
        }
    }
    void noUnpaintedSeam() {
        QFETCH(double, zoom);
        QFETCH(int, lines);
        setDisplayLines(lines);
        frame()->RefreshAfterSettings();
        frame()->SetZoom(zoom);
        QWidget* client = frame()->centralWidget();
        for (const int extra : {0, 1, 2, 3}) {
            frame()->resize(frame()->width() + extra, frame()->height() + extra);
            QCoreApplication::processEvents();
            const QColor unpainted(1, 2, 3);
            QImage image(client->size(), QImage::Format_RGB32);
            image.fill(unpainted);
            client->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == unpainted) {
                        QFAIL(qPrintable(QString("unpainted at %1,%2 in %3x%4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(image.width())
                                             .arg(image.height())));
                    }
                }
            }
        }
    }

    // ---- accessibility ---------------------------------------------------------
    // As a screen reader meets the window: the tree walked from the
    // application's root, and what it reads there.

    void pageListIsInTheAccessibilityTree() {
        QAccessibleInterface* list = FindInTree(QAccessible::ComboBox, "Keyboard page");
        QVERIFY2(list, "no page list reached from the application's root");
        QCOMPARE(list->object(), static_cast<QObject*>(pageList()));
        QVERIFY(LeadsToTheRoot(list));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("General"));
        QVERIFY(list->childCount() > 0);
        QAccessibleInterface* entries = list->child(0);
        QVERIFY(entries);
        QStringList names;
        for (int i = 0; i < entries->childCount(); ++i) names << entries->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains("Conversion 2") && names.contains("Date & Time"), qPrintable(names.join(',')));
        // A screen reader opens the list and moves in it with the keys.
        QAccessibleActionInterface* actions = list->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(pageList()->view()->isVisible());
        QTest::keyClick(pageList()->view()->window()->windowHandle(), Qt::Key_Down);
        QTest::keyClick(pageList()->view()->window()->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!pageList()->view()->isVisible());
        QCOMPARE(KeyboardPage(), 1);
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Financial"));
        type("6*7=");
        QCOMPARE(X(), 42.0);
    }

    void pageToolbarIsInTheAccessibilityTree() {
        QVERIFY2(!FindInTree(QAccessible::Client, "Keyboard pages"), "the hidden toolbar is in the tree");
        g_config.config3 |= config3_field::kQuickSwitch;
        frame()->RefreshAfterSettings();
        QAccessibleInterface* bar = FindInTree(QAccessible::Client, "Keyboard pages");
        QVERIFY2(bar, "no page toolbar reached from the application's root");
        QVERIFY(LeadsToTheRoot(bar));
        QVERIFY2(!FindInTree(QAccessible::ComboBox, "Keyboard page"), "the hidden page list is in the tree");
        QStringList names;
        QAccessibleInterface* scientific = nullptr;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* button = bar->child(i);
            names << button->text(QAccessible::Name);
            if (button->text(QAccessible::Name) == "Scientific") scientific = button;
        }
        QCOMPARE(names.size(), kPageCount);
        QCOMPARE(names.at(7), QStringLiteral("Date & Time"));
        QVERIFY(scientific);
        scientific->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(KeyboardPage(), 2);
        type("1+2=");
        QCOMPARE(X(), 3.0);
    }

    // Only the keypad shown is in the tree, with every key of its page.
    void theTreeHoldsOnlyWhatIsShown() {
        const auto keys = [](const char* keypad) {
            QAccessibleInterface* pad = FindInTree(QAccessible::Grouping, keypad);
            return pad ? pad->childCount() : -1;
        };
        QCOMPARE(keys("Advanced keypad"), static_cast<int>(frame()->AdvancedKeypad()->KeyCells().size()));
        QCOMPARE(keys("Basic keypad"), -1);
        QVERIFY(NothingHiddenBelow(QAccessible::queryAccessibleInterface(qApp)));
        press(Qt::Key_Left);
        QCOMPARE(ViewMode(), View::Basic);
        QCOMPARE(keys("Advanced keypad"), -1);
        QCOMPARE(keys("Basic keypad"), 25);
        QVERIFY(!FindInTree(QAccessible::ComboBox, "Keyboard page"));
        QVERIFY(NothingHiddenBelow(QAccessible::queryAccessibleInterface(qApp)));
    }

    // The first-start dialog, left through its Preferences button, is gone
    // from the tree while the sheet is open.
    void aClosedDialogIsNotInTheTree() {
        QStringList windows;
        WhenModalOpens([&windows](QWidget* dialog) {
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                if (b->accessibleName() == "Preferences") QTest::mouseClick(b, Qt::LeftButton);
            }
            WhenModalOpens([&windows](QWidget* sheet) {
                QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
                for (int i = 0; i < root->childCount(); ++i) windows << root->child(i)->text(QAccessible::Name);
                QTest::keyClick(sheet->windowHandle(), Qt::Key_Escape);
            });
        });
        RunFirstStartDialog(*frame());
        windows.sort();
        QCOMPARE(windows, QStringList({"Preferences", "Tallix"}));
        // Nor is a dialog that was shown and closed but still exists.
        QDialog closed(frame());
        closed.setWindowTitle("Closed");
        closed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closed));
        closed.hide();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(root->child(0)->object(), static_cast<QObject*>(frame()));
    }

    // After every key the display's name is X as shown and its description
    // the page and the indicators. (That a screen reader is told of each
    // change, e2e.screen_reader hears: the toolkit tells nothing on this
    // platform, which has no assistive technology.)
    void theDisplayTellsEveryResult() {
        QAccessibleInterface* display = FindInTree(QAccessible::EditableText, "0.");
        QVERIFY2(display, "no display reached from the application's root");
        QCOMPARE(display->object(), static_cast<QObject*>(frame()->Display()));
        QVERIFY(display->textInterface());
        type("7*6=");
        QCOMPARE(display->text(QAccessible::Name), QStringLiteral("42."));
        QCOMPARE(display->textInterface()->text(0, display->textInterface()->characterCount()), QStringLiteral("42."));
        QCOMPARE(display->text(QAccessible::Description), QStringLiteral("General page"));
        type("S");
        QCOMPARE(display->text(QAccessible::Description), QStringLiteral("General page, Store to register"));
        type("47");
        press(Qt::Key_Up);
        QCOMPARE(display->text(QAccessible::Description), QStringLiteral("User page"));
        clickKey(code::kShift);
        QCOMPARE(display->text(QAccessible::Description), QStringLiteral("User page, Shift"));
    }

    // The display holds the focus the window holds, gives it to a menu and
    // has it again once the menu has closed.
    void theDisplayReportsTheFocus() {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(frame()->Display());
        QVERIFY(display->state().focused);
        QCOMPARE(root->child(0)->focusChild(), display);
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(!display->state().focused);
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (QApplication::focusWidget() != frame()) press(Qt::Key_Escape);
        QTRY_VERIFY(display->state().focused);
        QCOMPARE(root->child(0)->focusChild(), display);
    }
};

}  // namespace tallix

// Supplies main with a QApplication and runs the private slots. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tallix::FrameTest)
#include "frame_test.moc"
