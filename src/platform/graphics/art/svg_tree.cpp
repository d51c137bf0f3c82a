// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/art/svg_tree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

bool isMask(const SvgNode& n) {
    return !n.isText && n.attributes.value(QStringLiteral("id")) == QLatin1String("mask");
}

bool holdsMask(const SvgNode& n) {
    if (isMask(n))
        return true;
    for (const SvgNode& c : n.children)
        if (holdsMask(c))
            return true;
    return false;
}

void write(QXmlStreamWriter& w, const SvgNode& n) {
    if (n.isText) {
        w.writeCharacters(n.name);
        return;
    }
    w.writeStartElement(n.name);
    for (const QXmlStreamAttribute& a : n.attributes)
        w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    for (const SvgNode& c : n.children)
        write(w, c);
    w.writeEndElement();
}

} // namespace

std::optional<SvgNode> parseSvg(const QByteArray& source, QString* error) {
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    QList<SvgNode> open{SvgNode{}}; // open[0] holds the root element
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.append(SvgNode{false, reader.qualifiedName().toString(), reader.attributes(), {}});
            break;
        case QXmlStreamReader::EndElement: {
            SvgNode done = open.takeLast();
            open.last().children.append(done);
            break;
        }
        case QXmlStreamReader::Characters:
            if (open.size() > 1)
                open.last().children.append(SvgNode{true, reader.text().toString(), {}, {}});
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("not well-formed XML (line %1: %2)")
                     .arg(reader.lineNumber())
                     .arg(reader.errorString());
        return std::nullopt;
    }
    if (open.size() != 1 || open[0].children.size() != 1) {
        *error = QStringLiteral("no root element");
        return std::nullopt;
    }
    return open[0].children[0];
}

QByteArray serialiseSvg(const SvgNode& root) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    write(w, root);
    w.writeEndDocument();
    return out;
}

bool dropMask(SvgNode& node) {
    for (qsizetype i = 0; i < node.children.size(); ++i) {
        if (isMask(node.children[i])) {
            node.children.removeAt(i);
            return true;
        }
        if (dropMask(node.children[i]))
            return true;
    }
    return false;
}

bool keepOnlyMask(SvgNode& node) {
    if (isMask(node))
        return true;
    if (!holdsMask(node))
        return false;
    QList<SvgNode> kept;
    for (SvgNode& c : node.children) {
        if (c.isText)
            continue;
        if (c.name == QLatin1String("defs") || c.name.endsWith(QLatin1String(":defs")))
            kept.append(c);
        else if (keepOnlyMask(c))
            kept.append(c);
    }
    node.children = kept;
    return true;
}
