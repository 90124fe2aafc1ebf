#pragma once

#include <QString>

#include <stop_token>

class QWidget;

// Reading and saving as the user meets them: with their dialogs, and reporting their own failures.

namespace vantrell {

class Project;

/// Resets the project and reads a project file into it; after a failed read it stays empty.
/// The file's folder becomes the current one, so a show's bare file names are found beside it.
/// With an owner, the progress dial shows over that window and events run meanwhile.
bool ReadProject(Project &project, QString path, QWidget *dialOwner = nullptr);

/// Saves under a path and makes it the project's. Throws Failure, and the old file stays whole.
void WriteProject(Project &project, const QString &path);

/// Asks for a path when the project has none. False when that is cancelled or the save fails.
bool SaveProject(Project &project);
bool SaveProjectAs(Project &project);

/// Asks the question when there are unsaved changes, and saves on Yes. False when the user
/// wanted them saved and they were not, so that the caller must not go on to discard them.
bool OfferToSave(Project &project, const QString &question, const std::stop_token &stop = {});

/// File > Open.
void OpenProjectCommand(Project &project, QWidget *dialOwner);

} // namespace vantrell
