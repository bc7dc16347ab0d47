// SPDX-License-Identifier: MIT
// Catches the addresses the program asks the desktop to open.

#include "tests/support/url_catcher.h"

#include <QDesktopServices>

namespace support {

UrlCatcher::UrlCatcher(const QString& scheme)
    : scheme_(scheme)
{
    QDesktopServices::setUrlHandler(scheme_, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(scheme_);
}

void UrlCatcher::open(const QUrl& url)
{
    opened_.append(url);
}

}  // namespace support
