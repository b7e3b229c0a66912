#pragma once

#include <QTableView>

// The table of the main list: whole rows, one selection, read-only, grid lines; Enter asks to edit.
class CatalogueListView : public QTableView
{
    Q_OBJECT
public:
    explicit CatalogueListView(QWidget *parent = nullptr);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
