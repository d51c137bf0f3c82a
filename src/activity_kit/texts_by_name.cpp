// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/texts_by_name.h"

#include <QAbstractButton>
#include <QWidget>

#include "language/catalogue.h"
#include "platform/widgets/controls/control.h"
#include "platform/widgets/form.h"

namespace {

QString textOf(const QString& key) {
    return Tekst(key.toUtf8().constData());
}

// The name without the number it ends in ("P7" gives "P"); empty for a name
// that ends in no number or is only one.
QString withoutNumber(const QString& name) {
    qsizetype n = name.size();
    while (n > 0 && name[n - 1].isDigit())
        --n;
    return n == name.size() ? QString() : name.left(n);
}

template <class Texts> QString sharedKey(const Texts& shared, const QString& name) {
    for (const SharedText& text : shared)
        if (name == QLatin1String(text.name))
            return QLatin1String(text.key);
    return QString();
}

// The hint of the control named `name`, in the order the header gives; null
// when no key exists.
QString hintFor(const char* prefix, std::initializer_list<SharedText> shared, const QString& name) {
    if (QString text =
            textOf(QLatin1String(prefix) + QLatin1Char('.') + name + QStringLiteral(".hint"));
        !text.isEmpty())
        return text;
    for (const QString& key : {sharedKey(shared, name), sharedKey(kButtonRowTexts, name),
                               sharedKey(shared, withoutNumber(name))})
        if (!key.isEmpty())
            return textOf(key);
    return QString();
}

} // namespace

void BindTexts(QWidget* window, const char* prefix, std::initializer_list<SharedText> shared) {
    const auto* form = qobject_cast<const Form*>(window);
    const QWidget* escape = form ? form->CancelButton() : nullptr;
    const QWidget* neverSeen = escape && escape->isHidden() ? escape : nullptr;
    const QString own = QLatin1String(prefix) + QLatin1Char('.');
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || control == neverSeen)
            continue;
        if (const QString hint = hintFor(prefix, shared, name); !hint.isEmpty())
            SetControlHint(control, hint);
        if (const QString spoken = textOf(own + name + QStringLiteral(".name")); !spoken.isEmpty())
            control->setAccessibleName(spoken);
    }
}
