#pragma once

// Keeps the characters that the data file cannot hold (core/ZnakiDanych.h) out of the item editor's fields.
class QLineEdit;
class QPlainTextEdit;
class QString;

// Removes such characters from the field's text, the cursor staying among the characters around it; true
// when there were some.
bool UsunNiedozwoloneZnaki(QLineEdit *pole);
bool UsunNiedozwoloneZnaki(QPlainTextEdit *pole);
