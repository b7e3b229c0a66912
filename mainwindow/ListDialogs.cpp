/*
 * A function-local static: one instance, made on first call, shared by every caller.
 */
#include "mainwindow/ListDialogs.h"

ListDialogs &ListDialogs::biezace()
{
    static ListDialogs dialogi;
    return dialogi;
}
