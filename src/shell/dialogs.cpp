#include "shell/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

#include "shell/window.h"

namespace korvo {
namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

QWidget* widget_of(Window* parent) {
  return parent ? &parent->widget() : nullptr;
}

QFileDialog* make_file_dialog(QWidget* parent, const QString& title, const QString& folder) {
  constexpr QSize kLogicalSize{720, 460};
  auto* dialog = new QFileDialog(parent, title, folder);
  // The toolkit does not scale; only its fonts follow the desktop's resolution.
  dialog->resize(kLogicalSize * (dialog->logicalDpiX() / 96.0));
  return dialog;
}

void present(QDialog* dialog, Window* parent) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(dialog->windowTitle().left(Window::kMaxNameLength));
  if (parent) {
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint,
                          parent->widget().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    parent->on_closed([dialog = QPointer(dialog)] {
      if (dialog && dialog->isVisible()) dialog->reject();
    });
  }
  dialog->open();
}

void present(QFileDialog* dialog, Window* parent, PathChoice on_choice) {
  QObject::connect(dialog, &QDialog::finished, [dialog, on_choice](int outcome) {
    const QStringList chosen = dialog->selectedFiles();
    if (outcome != QDialog::Accepted || chosen.isEmpty()) return on_choice(std::nullopt);
    on_choice(Path(chosen.first().toStdString()));
  });
  present(dialog, parent);
}

QString name_filter(const FileFilter& filter) {
  QStringList patterns;
  for (const std::string& extension : filter.extensions) patterns << "*." + qt(extension);
  return qt(filter.name) + " (" + patterns.join(' ') + ')';
}

QStringList name_patterns(const QString& accepted) {
  if (accepted.startsWith('.')) return {'*' + accepted};
  const QString prefix = accepted.section('*', 0, 0);
  QStringList patterns;
  for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
    if (type.name().startsWith(prefix)) patterns << type.globPatterns();
  }
  return patterns;
}

}  // namespace

void choose_save_path(Window* parent, const SaveDialog& request, PathChoice on_choice) {
  const Path documents =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  const Path suggestion = documents / request.default_path;
  const QDir folder(qt(suggestion.parent_path()));

  auto* dialog = make_file_dialog(widget_of(parent), qt(request.title),
                                  folder.exists() ? folder.path() : QDir::homePath());
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << name_filter(filter);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(qt(suggestion.extension()));
  dialog->selectFile(qt(suggestion.filename()));
  present(dialog, parent, std::move(on_choice));
}

void choose_folder(Window* parent, const std::string& title, const Path& start,
                   PathChoice on_choice) {
  auto* dialog =
      make_file_dialog(widget_of(parent), qt(title), start.empty() ? QDir::homePath() : qt(start));
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  present(dialog, parent, std::move(on_choice));
}

void ask(Window* parent, const Question& question, std::function<void(bool)> on_answer) {
  auto* box = new QMessageBox(question.warning ? QMessageBox::Warning : QMessageBox::Question,
                              qt(question.title), qt(question.message),
                              QMessageBox::Ok | QMessageBox::Cancel, widget_of(parent));
  box->setTextFormat(Qt::PlainText);
  if (!question.ok_label.empty()) box->button(QMessageBox::Ok)->setText(qt(question.ok_label));
  if (!question.cancel_label.empty())
    box->button(QMessageBox::Cancel)->setText(qt(question.cancel_label));
  QObject::connect(box, &QDialog::finished,
                   [on_answer](int button) { on_answer(button == QMessageBox::Ok); });
  present(box, parent);
}

std::vector<Path> choose_files(QWidget& parent, const std::vector<std::string>& accepted,
                               bool several) {
  const QPointer dialog = make_file_dialog(&parent, "打开", QDir::homePath());
  dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  QStringList patterns;
  for (const std::string& kind : accepted) patterns << name_patterns(qt(kind));
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  if (!patterns.isEmpty()) dialog->setNameFilter("支持的文件 (" + patterns.join(' ') + ')');
  dialog->setWindowModality(Qt::WindowModal);

  std::vector<Path> files;
  if (dialog->exec() == QDialog::Accepted) {
    for (const QString& file : dialog->selectedFiles()) files.emplace_back(file.toStdString());
  }
  delete dialog;
  return files;
}

}  // namespace korvo
