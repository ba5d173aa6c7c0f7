#pragma once
// The program's own texts that several parts of the window share.

#include <QString>

namespace texts {

// Title of every message box that has no title of its own.
inline const QString kAppTitle = QStringLiteral("Calidra");

// The window caption: the product line, four blanks, and a short notice.
inline const QString kCaption =
    QStringLiteral("Calidra v2.1 Configuration Utilites    Сервисная программа паяльной станции");

// "СОМ" with the Cyrillic letters С, О and М, as the status line and some messages write it.
inline const QString kCyrCom = QStringLiteral("\u0421\u041E\u041C");

inline const QString kPortClosedStatus = kCyrCom + QStringLiteral(" порт закрыт");
inline const QString kSendData = QStringLiteral("Send data...");
inline const QString kNoAnswer = QStringLiteral("Нет ответа.");
inline const QString kAnswerReceived = QStringLiteral("Ответ получен");
inline const QString kLinkLost = QStringLiteral("Связь со станцией потеряна");
inline const QString kConnectError = QStringLiteral("Ошибка подключения.");

}  // namespace texts
