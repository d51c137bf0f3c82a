// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing as a small tree of elements, so that a layer can be cut out of it
// or kept alone before rendering. Namespace processing is off: prefixes and
// xmlns declarations pass through as plain names and attributes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

struct SvgNode {
    bool isText = false;
    QString name; // the element's qualified name, or the text itself
    QXmlStreamAttributes attributes;
    QList<SvgNode> children;
};

// The root element of the document, or nothing (with the reason in *error).
std::optional<SvgNode> parseSvg(const QByteArray& source, QString* error);
QByteArray serialiseSvg(const SvgNode& root);

// Cuts the element with id "mask" out of the tree; returns whether it was there.
bool dropMask(SvgNode& node);
// Keeps only the element with id "mask", its ancestors and their <defs>;
// returns whether the tree holds it.
bool keepOnlyMask(SvgNode& node);
