#pragma once
// Open and save dialogs as QFileDialog (Qt's own widgets, the same on every
// desktop, so that tests can drive them). Filters match in any letter case; the
// save dialog adds the default extension to a name without one and asks before
// overwriting; the open dialog accepts only existing files; the folder dialog
// opens on the folder proposed.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "platform/file_dialogs.h"

namespace selvarune {

class MessageBoxes;

class QtFileDialogs : public FileDialogs {
  Q_DECLARE_TR_FUNCTIONS(QtFileDialogs)

 public:
  explicit QtFileDialogs(MessageBoxes& boxes) : boxes_(boxes) {}
  std::optional<std::string> Open(const FileDialogRequest& request) override;
  std::optional<std::string> Save(const FileDialogRequest& request) override;
  std::optional<std::string> Folder(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> Run(const FileDialogRequest& request, bool save);
  std::optional<std::string> Chosen(const FileDialogRequest& request, const QString& chosen);
  MessageBoxes& boxes_;
};

// "Script d'arbo|*.arb" → {"Script d'arbo (*.arb)"}; ";" between patterns.
QStringList QtNameFilters(std::string_view filter);

}  // namespace selvarune
