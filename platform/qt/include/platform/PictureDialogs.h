#pragma once

#include "platform/core/Keeping.h"

#include <QString>
#include <functional>

class QDateTime;
class QWidget;

// The dialogs of saving a picture or a recording, replaceable so that tests do not
// block on a modal dialog.
struct TPictureDialogs {
    // Asks where to save, proposing a path; "" when the user cancels.
    std::function<QString(QWidget* owner, const QString& proposed)> AskFileName;
    // Says, in one message box, why the picture was not saved.
    std::function<void(QWidget* owner, const QString& message)> ShowFailure;
    // Asks, with the recording still running, what becomes of it when the
    // program ends: save, discard, or cancel the quit and go on.
    std::function<TQuitChoice(QWidget* owner, const QString& question)> AskOnQuit;
};

// The desktop's save dialog (Qt's file dialog) and a warning box. A name the
// dialog would read as several files comes back as typed, for the keeper to
// refuse.
[[nodiscard]] TPictureDialogs StandardPictureDialogs();

// lumigram-YYYYMMDD-HHMMSS.<suffix> in `lastFolder` when it still is a
// folder, else in the user's Pictures folder (the home folder when there is
// none).
[[nodiscard]] QString ProposedPicturePath(const QDateTime& when, const QString& lastFolder,
                                          const QString& suffix = QStringLiteral("png"));
