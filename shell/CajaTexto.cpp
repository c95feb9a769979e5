#include "shell/CajaTexto.h"

#include <QKeyEvent>

void CajaTexto::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    emit GotFocus();
}

void CajaTexto::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        emit Click();
}

void CajaTexto::keyPressEvent(QKeyEvent *e)
{
    if (admite_) {
        const QString t = e->text();
        QChar c;
        if (e->key() == Qt::Key_Backspace)
            c = QChar(8);
        else if (t.size() == 1 && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab &&
                 e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter && e->key() != Qt::Key_Escape)
            c = t.at(0);
        // Keys that type nothing (arrows, Tab, Delete) are not characters and always pass.
        if (!c.isNull() && !admite_(c)) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}
