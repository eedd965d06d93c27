#include "app/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/MessageReporter.h"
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

}  // namespace

int ShowMessageBoxWidget(const std::string& text, unsigned type) {
  if ((type & kButtonsMask) == MessageBox::kSaveSaveAsCancel) {
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(),
                    QString::fromUtf8(text.c_str()), QMessageBox::NoButton,
                    QApplication::activeWindow());
    return AskSaveSaveAsCancel(box, type);
  }
  QMessageBox box(IconOf(type), QApplication::applicationDisplayName(),
                  QString::fromUtf8(text.c_str()), ButtonsOf(type), QApplication::activeWindow());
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
}
