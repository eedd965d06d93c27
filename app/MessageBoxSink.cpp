#include "app/MessageBoxSink.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "core/MessageReporter.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/TavikMessage.h"

namespace MessageBox = ZovCalcs::MessageBox;

namespace {

constexpr unsigned kButtonsMask = 0x0F;
constexpr unsigned kIconMask = 0xF0;

QMessageBox::StandardButtons ButtonsOf(unsigned type) {
  switch (type & kButtonsMask) {
    case MessageBox::kOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::kYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::kYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & kIconMask) {
    case MessageBox::kIconError:
      return QMessageBox::Critical;
    case MessageBox::kIconQuestion:
      return QMessageBox::Question;
    case MessageBox::kIconWarning:
      return QMessageBox::Warning;
    case MessageBox::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MessageBox::kIdCancel;
    case QMessageBox::Yes:
      return MessageBox::kIdYes;
    case QMessageBox::No:
      return MessageBox::kIdNo;
    default:
      return MessageBox::kIdOk;
  }
}

// Save, "Save As…" and Cancel: Qt has no standard button for the second.
int AskSaveSaveAsCancel(QMessageBox& box, unsigned type) {
  QPushButton* save = box.addButton(QMessageBox::Save);
  QPushButton* saveAs = box.addButton(QStringLiteral("Save As\u2026"), QMessageBox::ActionRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setEscapeButton(cancel);
  box.setDefaultButton((type & MessageBox::kDefaultButton3) != 0 ? cancel : save);
  box.exec();
  if (box.clickedButton() == save) {
    return MessageBox::kIdYes;
  }
  return box.clickedButton() == saveAs ? MessageBox::kIdNo : MessageBox::kIdCancel;
}

// The window a box stands in front of: the modal dialog in front, else the active window,
// else the program's main window. A box of its own has no window to stand in front of:
// where the window system's activation of the main window is still on its way (after a
// file dialog closes, while the program starts) it may land behind that window, unseen,
// and still take every click, so that a double click on an analysis opened nothing.
QWidget* BoxParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal;
  }
  if (QWidget* active = QApplication::activeWindow()) {
    return active;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace

int ShowMessageBoxWidget(const std::string& text, unsigned type) {
  if ((type & kButtonsMask) == MessageBox::kSaveSaveAsCancel) {
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(),
                    QString::fromUtf8(text.c_str()), QMessageBox::NoButton, BoxParent());
    return AskSaveSaveAsCancel(box, type);
  }
  QMessageBox box(IconOf(type), QApplication::applicationDisplayName(),
                  QString::fromUtf8(text.c_str()), ButtonsOf(type), BoxParent());
  // Closing the box with Escape or its frame answers Cancel, or No without Cancel.
  if ((type & kButtonsMask) == MessageBox::kYesNo) {
    box.setEscapeButton(QMessageBox::No);
  }
  if ((type & MessageBox::kDefaultButton2) != 0) {
    box.setDefaultButton(QMessageBox::No);
  }
  return AnswerOf(box.exec());
}

void InstallMessageBoxSink() {
  ZovCalcs::SetMessageSink([](const std::string& text, unsigned type, unsigned) {
    return ShowMessageBoxWidget(text, type);
  });
  xgSetMessageHandler([](const std::string& text) {
    ZovCalcs::ShowMessageBox(text, MessageBox::kOk | MessageBox::kIconWarning, 0);
  });
  InstallDiscardQuestion();
}

void InstallDiscardQuestion() {
  CDialogTavik::SetDiscardQuestion([](const QWidget& dialog) {
    return ZovCalcs::ShowMessageBox(
               "Throw away the changes made in \"" + dialog.windowTitle().toStdString() + "\"?",
               MessageBox::kYesNo | MessageBox::kIconQuestion | MessageBox::kDefaultButton2,
               0) != MessageBox::kIdNo;
  });
}
