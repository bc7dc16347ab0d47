// SPDX-License-Identifier: MIT
// The role screen readers are told of for every widget of a class, with Qt's own interface else.
#pragma once

#include <QAccessible>

// For classes that Qt reports with a role that readers misread: a frame holding controls passes
// for a window of its own, and a plain widget that is the window for a filler. Widgets asked for
// before it is called keep the interface they were given; calling it again for a class only
// sets its role again, so a class's constructor may call it.
void SetAccessibleRoleOfClass(const char* className, QAccessible::Role role);
