#pragma once
// Registers the interface's developer tools' component types (built with the
// developer tools only): the field tester's window and its joystick, and the
// training room's tester.

void RegisterUIDevToolComponentTypes();
