// SPDX-License-Identifier: MIT
// Catches the addresses the program asks the desktop to open.

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace support {

// While it lives, takes the addresses of its scheme that the program hands the desktop to open,
// so that no browser starts, and keeps them in order.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme = QStringLiteral("https"));
    ~UrlCatcher() override;

    const QList<QUrl>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private slots:
    // The desktop services call it by name.
    void open(const QUrl& url);

private:
    QString scheme_;
    QList<QUrl> opened_;
};

}  // namespace support
