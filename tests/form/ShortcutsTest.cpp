// The shortcut table: each row a distinct key that the window binds, listed
// with its words in the README and with an entry of its own in the man page.
#include "ComboUnit/Shortcuts.h"

#include "FormFixture.h"

#include <QKeySequence>
#include <algorithm>
#include <set>

TEST_F(FormTest, EveryShortcutIsBoundOnceAndListedInTheReadmeAndTheManPage) {
    const QString readme = SourceFile("README.md");
    const QString man = SourceFile("packaging/lumigram.1");
    ASSERT_FALSE(readme.isEmpty());
    ASSERT_FALSE(man.isEmpty());
    std::set<QString> seen;
    for (const TShortcut& row : Shortcuts()) {
        const QString keys = QString::fromLatin1(row.Keys);
        SCOPED_TRACE(keys.toStdString());
        const QKeySequence sequence(keys);
        EXPECT_EQ(sequence.count(), 1);
        EXPECT_TRUE(seen.insert(sequence.toString()).second) << "bound twice";
        const TKeyBinding binding = ParseKeyBinding(row.Keys);
        EXPECT_EQ(std::count(Form->KeyBindings().begin(), Form->KeyBindings().end(), binding), 1);
        EXPECT_TRUE(readme.contains(
            QStringLiteral("| `%1` | %2 |").arg(keys, QString::fromUtf8(row.Does))));
        EXPECT_TRUE(man.contains(QStringLiteral(".TP\n.B %1\n").arg(keys)));
    }
    EXPECT_EQ(Form->KeyBindings().size(), seen.size());
}
