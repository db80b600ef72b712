// The map of the form's names, ComboUnit/NAMES.md, held to the form resource:
// one row a component, under the heading of the component it lies on, with
// its class, its caption and glyph file, and the handlers the resource binds.
#include "FormFixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct TComponent {
    QString Class;
    QString Parent; // empty for the form itself
    QString Caption;
    QString Glyph; // file name of its glyph or picture
    std::set<std::string> Handlers;
};

struct TResource {
    std::map<QString, TComponent> Components;
    std::set<std::string> Slots; // every handler any component is bound to
};

struct TRow {
    QString Name, Class, Parent, Sees, Does;
};

// The text of every child element of the one the reader stands on, by tag.
std::map<QString, QString> ChildTexts(QXmlStreamReader& xml) {
    std::map<QString, QString> texts;
    while (xml.readNextStartElement()) {
        const QString tag = xml.name().toString();
        texts[tag] = xml.readElementText(QXmlStreamReader::SkipChildElements);
    }
    return texts;
}

QString WithoutArguments(const QString& signature) {
    return signature.left(signature.indexOf(QLatin1Char('(')));
}

TResource ReadResource(const QString& ui) {
    TResource r;
    QXmlStreamReader xml(ui);
    std::vector<QString> open; // the widgets the reader is inside, outermost first
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            open.pop_back();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("widget")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            TComponent& c = r.Components[name];
            c.Class = xml.attributes().value(QLatin1String("class")).toString();
            c.Parent = open.empty() ? QString() : open.back();
            open.push_back(name);
        } else if (xml.name() == QLatin1String("property") && !open.empty()) {
            const QString property = xml.attributes().value(QLatin1String("name")).toString();
            TComponent& c = r.Components[open.back()];
            if (property == QLatin1String("text")) {
                c.Caption = ChildTexts(xml)[QStringLiteral("string")].simplified();
            } else if (property == QLatin1String("glyph") || property == QLatin1String("picture")) {
                c.Glyph = QFileInfo(ChildTexts(xml)[QStringLiteral("string")]).fileName();
            }
        } else if (xml.name() == QLatin1String("connection")) {
            std::map<QString, QString> c = ChildTexts(xml);
            const std::string slot = WithoutArguments(c[QStringLiteral("slot")]).toStdString();
            r.Components[c[QStringLiteral("sender")]].Handlers.insert(slot);
            r.Slots.insert(slot);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return r;
}

// The rows of the map's tables; a "## " heading names in backticks the
// component its rows lie on, or none for the form itself.
std::vector<TRow> ReadMap(const QString& map) {
    static const QRegularExpression backticked(QStringLiteral("`([^`]+)`"));
    std::vector<TRow> rows;
    QString parent;
    for (const QString& line : map.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            parent.clear();
            for (const auto& m : backticked.globalMatch(line)) {
                parent = m.captured(1);
            }
        } else if (line.startsWith(QLatin1String("| `"))) {
            const QStringList cells = line.split(QLatin1Char('|'));
            EXPECT_EQ(cells.size(), 6) << line.toStdString();
            if (cells.size() != 6) {
                continue;
            }
            auto plain = [](const QString& cell) {
                return QString(cell).remove(QLatin1Char('`')).trimmed();
            };
            rows.push_back({.Name = plain(cells[1]),
                            .Class = plain(cells[2]),
                            .Parent = parent,
                            .Sees = cells[3].simplified(),
                            .Does = cells[4]});
        }
    }
    return rows;
}

// The handlers a row's last cell names: the backticked names that are handlers.
std::set<std::string> HandlersNamed(const QString& does, const std::set<std::string>& handlers) {
    static const QRegularExpression backticked(QStringLiteral("`([A-Za-z][A-Za-z0-9]*)(\\(\\))?`"));
    std::set<std::string> named;
    for (const auto& m : backticked.globalMatch(does)) {
        const std::string name = m.captured(1).toStdString();
        if (handlers.contains(name)) {
            named.insert(name);
        }
    }
    return named;
}

} // namespace

TEST(NamesMapTest, EveryComponentOfTheResourceHasOneTrueRowInTheMap) {
    const QString ui = SourceFile("ComboUnit/ComboUnit.ui");
    const QString map = SourceFile("ComboUnit/NAMES.md");
    ASSERT_FALSE(ui.isEmpty());
    ASSERT_FALSE(map.isEmpty());
    const TResource resource = ReadResource(ui);
    ASSERT_FALSE(resource.Components.empty());

    std::set<QString> mapped;
    for (const TRow& row : ReadMap(map)) {
        SCOPED_TRACE(row.Name.toStdString());
        EXPECT_TRUE(mapped.insert(row.Name).second) << "two rows";
        const auto found = resource.Components.find(row.Name);
        if (found == resource.Components.end()) {
            ADD_FAILURE() << "no such component in the resource";
            continue;
        }
        const TComponent& c = found->second;
        EXPECT_EQ(row.Class.toStdString(), c.Class.toStdString());
        EXPECT_EQ(row.Parent.toStdString(), c.Parent.toStdString())
            << "under the heading of another parent";
        if (!c.Caption.isEmpty()) {
            EXPECT_TRUE(row.Sees.contains(QLatin1Char('`') + c.Caption + QLatin1Char('`')))
                << "caption " << c.Caption.toStdString();
        }
        if (!c.Glyph.isEmpty()) {
            EXPECT_TRUE(row.Sees.contains(QLatin1Char('`') + c.Glyph + QLatin1Char('`')))
                << "glyph " << c.Glyph.toStdString();
        }
        EXPECT_EQ(HandlersNamed(row.Does, resource.Slots), c.Handlers)
            << "the handlers the row names, and those the resource binds";
    }
    for (const auto& [name, component] : resource.Components) {
        EXPECT_TRUE(mapped.contains(name)) << name.toStdString() << " has no row";
    }
}
