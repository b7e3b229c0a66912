#pragma once

class QWidget;

// Creates every form of the program in its order, each into its global variable, and destroys them.
// Returns the main form, whose closing ends the program.
QWidget *UtworzFormularze();
void ZniszczFormularze();
