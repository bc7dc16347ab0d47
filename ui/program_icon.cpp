// SPDX-License-Identifier: MIT
// The program's icon, from the XPM source that scripts/make_icon.sh writes beside the PNG.

#include "ui/program_icon.h"

#include <QImage>
#include <QPixmap>

namespace {
#include "ui/resources/mainicon.xpm"
}  // namespace

QIcon MainIcon()
{
    return QIcon(QPixmap::fromImage(QImage(mainicon)));
}
