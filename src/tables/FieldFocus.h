#pragma once
// The entering and leaving actions of a field: run when the user moves the
// focus into or out of it (not when the window itself gains or loses the
// focus, nor when a pop-up opens).

#include <functional>

class QWidget;

void whenEntered(QWidget *field, std::function<void()> action);
void whenLeft(QWidget *field, std::function<void()> action);
