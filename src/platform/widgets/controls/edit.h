// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line edit, optionally showing every typed character as "*".
#include <QLineEdit>

#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/control.h"

class Edit : public Control<QLineEdit> {
    Q_OBJECT

  public:
    explicit Edit(QWidget* parent);

    void SetText(const QString& text) { setText(text); }
    QString Text() const { return text(); }
    void SetPasswordChar(bool hidden);
    void SetColor(TColor colour);
    void SetFontColor(TColor colour);
};
