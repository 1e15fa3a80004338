/*
 * Puts the core's table of texts onto live widgets. ApplyControlTexts walks a widget tree, finds
 * each widget's entry by object name, and hands the caption and name to helpers that know which
 * property each kind of widget uses. It can run again on the same tree after a language switch, as
 * only the lookup by name is cached.
 */
#include "desktop/ControlTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>

#include "text/WindowTexts.h"
#include "desktop/Widgets.h"

namespace partivo {

namespace {

const ControlText* EntryFor(const QString& objectName) {
    // Built once, on the first call, and it keeps pointers to the entries, so ControlTexts() must
    // refer to a table that lasts as long as the program. If a control is listed twice, the later
    // entry wins.
    static const QHash<QString, const ControlText*> entries = [] {
        QHash<QString, const ControlText*> byName;
        for (const ControlText& entry : ControlTexts())
            byName.insert(ToQString(entry.control), &entry);
        return byName;
    }();
    return entries.value(objectName, nullptr);
}

void SetCaption(QWidget* widget, const QString& caption) {
    // The first matching class takes the caption; a widget of none of these kinds ignores it.
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        box->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
    } else if (auto* panel = qobject_cast<TPanel*>(widget)) {
        panel->SetCaption(caption);
    }
}

void SetName(QWidget* widget, const QString& name) {
    // A screen reader names a window by its title.
    if (widget->isWindow()) {
        widget->setWindowTitle(name);
        return;
    }
    widget->setAccessibleName(name);
    // A text area's scroll bars, which a screen reader lists too, are named after it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->verticalScrollBar()->setAccessibleName(name);
        area->horizontalScrollBar()->setAccessibleName(name);
    }
}

}  // namespace

void ApplyControlTexts(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren goes through all levels but leaves out the root itself, whose own title or
    // caption may be in the table.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const ControlText* entry = EntryFor(widget->objectName());
        if (entry == nullptr) continue;
        const ShownTexts shown = Shown(*entry);
        if (!shown.caption.empty()) SetCaption(widget, ToQString(shown.caption));
        if (!shown.name.empty()) SetName(widget, ToQString(shown.name));
        if (!shown.description.empty())
            widget->setAccessibleDescription(ToQString(shown.description));
        if (!shown.tip.empty()) widget->setToolTip(ToQString(shown.tip));
    }
}

}  // namespace partivo
