// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/guide_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QHash>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>

namespace tallix {
namespace {

// Gives a marked text browser an accessible document whose children are its links.
// ExposeGuideLinks installs the factory and marks the browser; when Qt asks for the browser's
// interface, GuideFactory finds the mark and makes a GuideAccessible. That object reads the links
// afresh from the document at each call and hands out a LinkAccessible for each one asked for,
// kept by start position. The mark must be set before the first request, as Qt keeps the interface
// it gets.
constexpr const char* kGuideProperty = "tallixGuideText";

// Positions count characters as QTextCursor does, and end is one past the last: a fragment at 10
// of length 5 gives 10 and 15.
struct GuideLink {
    int start;  // in the document
    int end;
    QString text;
    QString href;
};

// The document's links in reading order; a link split over fragments of
// other formats is one link.
QList<GuideLink> LinksOf(const QTextDocument& document) {
    QList<GuideLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor without a target is only a place to jump to, not a link.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            const int end = fragment.position() + fragment.length();
            // Only fragments that touch and share a target are joined: 10 to 15 and a bold 15 to
            // 19 become one link, 10 to 19. The separator between blocks takes a position of its
            // own, so a link never runs on into the next block.
            if (!links.isEmpty() && links.last().end == fragment.position() &&
                links.last().href == format.anchorHref()) {
                links.last().end = end;
                links.last().text += fragment.text();
            } else {
                links << GuideLink{fragment.position(), end, fragment.text(), format.anchorHref()};
            }
        }
    }
    return links;
}

// No QObject stands behind a link, so Qt cannot find or delete this interface by itself:
// GuideAccessible registers it and deletes it by id. The guarded pointer lets it outlive the
// browser, after which isValid() is false.
class LinkAccessible : public QAccessibleInterface,
                       public QAccessibleHyperlinkInterface,
                       public QAccessibleActionInterface {
public:
    LinkAccessible(QTextBrowser* browser, GuideLink link) : browser_(browser), link_(std::move(link)) {}

    const GuideLink& Link() const { return link_; }

    bool isValid() const override { return !browser_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(browser_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return link_.text.simplified();
        if (t == QAccessible::Value) return anchorTarget();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!browser_) return {};
        QTextCursor from(browser_->document());
        from.setPosition(link_.start);
        QTextCursor to(browser_->document());
        to.setPosition(link_.end);
        // Spans the caret before the first character and the caret after the last, then moves from
        // viewport to screen coordinates.
        const QRect r = browser_->cursorRect(from).united(browser_->cursorRect(to));
        return QRect(browser_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    // Tab moves the browser's selection from link to link.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!browser_) return s;
        s.focusable = true;
        s.linked = true;
        const QTextCursor cursor = browser_->textCursor();
        // The selection must match the link exactly: for a link from 10 to 15, selecting 10 to 14
        // does not count as focus.
        s.focused =
            browser_->hasFocus() && cursor.selectionStart() == link_.start && cursor.selectionEnd() == link_.end;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void*, so the cast must pick the right base here; with several
        // bases, their addresses within the object differ.
        if (type == QAccessible::HyperlinkInterface) return static_cast<QAccessibleHyperlinkInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QString anchor() const override { return link_.text; }
    QString anchorTarget() const override {
        // A relative target is resolved against the page now shown; once the browser is gone, the
        // href is given as written.
        return browser_ ? browser_->source().resolved(QUrl(link_.href)).toString() : link_.href;
    }
    int startIndex() const override { return link_.start; }
    int endIndex() const override { return link_.end; }

    QStringList actionNames() const override { return {pressAction()}; }
    // As a click does: a page of the guide opens in the viewer, any other in the desktop's browser.
    void doAction(const QString& name) override {
        if (!browser_ || name != pressAction()) return;
        const QUrl target = browser_->source().resolved(QUrl(link_.href));
        // A target still without a scheme, as when the browser has no source to resolve it
        // against, stays in the viewer too.
        if (target.isLocalFile() || target.scheme().isEmpty()) {
            browser_->setSource(target);
        } else {
            QDesktopServices::openUrl(target);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTextBrowser> browser_;
    GuideLink link_;
};

class GuideAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit GuideAccessible(QTextBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}
    // The link interfaces are registered with QAccessible, which would keep them after this object
    // is gone.
    ~GuideAccessible() override { ForgetLinks(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    int childCount() const override { return static_cast<int>(Links().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<GuideLink> all = Links();
        if (index < 0 || index >= all.size()) return nullptr;
        return LinkInterface(all[index]);
    }
    // Comparing pointers works because LinkInterface returns the same object for an unchanged
    // link. The search may create and register interfaces for links not asked for before.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<GuideLink> all = Links();
        for (int i = 0; i < all.size(); ++i) {
            if (LinkInterface(all[i]) == child) return i;
        }
        return -1;
    }

    // ---- the text
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = Browser()->textCursor();
        // A text cursor holds one selection, so only index 0 can have a range; any other gives 0
        // and 0.
        const bool has = index == 0 && cursor.hasSelection();
        *start = has ? cursor.selectionStart() : 0;
        *end = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        // textCursor() returns a copy, so a change shows only once it is set back.
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = Browser()->textCursor();
        // The first call puts both anchor and caret at start, the second moves the caret alone. In
        // the other order nothing would stay selected.
        cursor.setPosition(Clamped(start));
        cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(position));
        Browser()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override {
        // The plain text has one character for each document position, block ends included, so
        // offsets serve both. An end before the start gives an empty string.
        return Browser()->document()->toPlainText().mid(start, std::max(0, end - start));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Browser()->document()->toPlainText();
        return QAccessibleWidget::text(t);
    }
    // The document also counts its final block separator: an empty page reports 1, which gives 0
    // here.
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(offset));
        QRect r = Browser()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        // The caret's rectangle is too thin for a character, so the width comes from the font. At
        // the end of the text there is no character, and the width is 1.
        r.setWidth(std::max(1, Browser()->fontMetrics().horizontalAdvance(character)));
        return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        // ensureCursorVisible() follows the widget's own caret, so the caret has to move first;
        // this drops any selection.
        setCursorPosition(start);
        Browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a QTextBrowser.
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }
    // Callers may pass any offset. With 100 characters, -1 becomes 0 and 150 becomes 100, the
    // caret's place after the last character.
    int Clamped(int position) const { return std::clamp(position, 0, characterCount()); }
    QList<GuideLink> Links() const { return LinksOf(*Browser()->document()); }

    // One interface per link while the page shows; a new page makes new ones.
    QAccessibleInterface* LinkInterface(const GuideLink& link) const {
        if (const auto found = ids_.constFind(link.start); found != ids_.cend()) {
            // Ids are kept rather than pointers, so an interface already deleted is looked up as
            // null instead of being left dangling.
            auto* known = static_cast<LinkAccessible*>(QAccessible::accessibleInterface(found.value()));
            // Another page may have a link at the same start; a different end or target means the
            // old interface no longer fits and is replaced.
            if (known && known->Link().end == link.end && known->Link().href == link.href) return known;
            QAccessible::deleteAccessibleInterface(found.value());
            ids_.remove(link.start);
        }
        auto* made = new LinkAccessible(Browser(), link);
        // Registering hands the interface over to QAccessible, so it must be deleted through its
        // id, not directly.
        ids_.insert(link.start, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    void ForgetLinks() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    // Link start to interface id; mutable because the const child lookups fill it.
    mutable QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* GuideFactory(const QString&, QObject* object) {
    auto* browser = qobject_cast<QTextBrowser*>(object);
    // Null leaves the object to Qt's other factories, so other text browsers keep their usual
    // interface.
    if (!browser || !browser->property(kGuideProperty).toBool()) return nullptr;
    return new GuideAccessible(browser);
}

}  // namespace

void ExposeGuideLinks(QTextBrowser& browser) {
    // The static's initialiser runs once, however many browsers are exposed; the comma supplies a
    // value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(GuideFactory), true);
    (void)installed;
    browser.setProperty(kGuideProperty, true);
}

}  // namespace tallix
