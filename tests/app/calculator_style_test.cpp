// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

#include "app/calculator_style.h"

namespace tallix {
namespace {

// Counts what the wrapped style is asked for.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the menu bar's extension icon is counted; each request, counted or not, still gets the
    // base style's answer.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) ++extensionIconLoads;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Mutable because standardIcon() is const and still has to count.
    mutable int extensionIconLoads = 0;
};

}  // namespace

class CalculatorStyleTest : public QObject {
    Q_OBJECT

private slots:
    void overflowIconIsLoadedWhenFirstDrawn() {
        // The raw pointer is kept to read the counter after the style is handed over, so the
        // wrapped style must outlive the checks below.
        auto* counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(new CalculatorStyle(counting));
        QMenuBar bar;
        bar.addMenu(QStringLiteral("View"));
        bar.show();
        // Building and showing the bar must not have asked the wrapped style for the icon.
        QCOMPARE(counting->extensionIconLoads, 0);

        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!icon.isNull());
        const QPixmap drawn = icon.pixmap(QSize(16, 16));
        // Checked only after pixmap(), so the request, the isNull() test and the drawing together
        // may cost one load.
        QCOMPARE(counting->extensionIconLoads, 1);
        QVERIFY(!drawn.isNull());
        // The picture is the style's own.
        QCOMPARE(drawn.toImage(), counting->baseStyle()
                                      ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                      .pixmap(QSize(16, 16))
                                      .toImage());
    }

    // Qt Test runs slots in declaration order, so in a full run the style set by the test above is
    // still installed here.
    void otherIconsAndSettingAgainAreLeftAlone() {
        UseCalculatorStyle();
        QStyle* style = QApplication::style();
        UseCalculatorStyle();
        // The same pointer shows that the second call installed no new style.
        QCOMPARE(QApplication::style(), style);
        QVERIFY(!style->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::CalculatorStyleTest)
#include "calculator_style_test.moc"
