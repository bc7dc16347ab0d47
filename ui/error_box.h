#pragma once

class QString;
class QWidget;

// The program's one way of telling of an error: a modal box with the error's text, captioned with
// the application title, over parent (or the active window).
void ShowErrorBox(QWidget* parent, const QString& text);
