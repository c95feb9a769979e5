#include "platform/Traduccion.h"
#include "reader/CajaLectura.h"
#include "shell/CajaTexto.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {
// The texts of the context menu a right click brings up on `w`, without the shortcut marks.
QStringList menuContextual(QWidget *w)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &e);
    QMenu *menu = nullptr;
    for (QWidget *v : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu *>(v) && v->isVisible())
            menu = static_cast<QMenu *>(v);
    QStringList textos;
    if (!menu)
        return textos;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    menu->close();
    return textos;
}
}

class TstTraduccion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm")))
            QSKIP("Qt's Spanish translation is not installed (Debian package qt6-translations-l10n)");
        QVERIFY(Traduccion::CargarQtEnEspanol());
    }

    void elMenuDeLasCajasDeTextoEstaEnEspanol()
    {
        CajaTexto caja;
        caja.setText(QStringLiteral("rima"));
        caja.show();
        const QStringList linea = menuContextual(&caja);
        for (const char *t : {"Deshacer", "Cortar", "Copiar", "Pegar", "Seleccionar todo"})
            QVERIFY2(linea.contains(QString::fromUtf8(t)), qPrintable(linea.join(QLatin1String(", "))));

        // The reading box is read-only: it offers what can be done there.
        CajaLectura lectura(nullptr);
        lectura.setPlainText(QStringLiteral("Capítulo I"));
        lectura.show();
        const QStringList lectora = menuContextual(lectura.viewport());
        QVERIFY2(lectora.contains(QStringLiteral("Seleccionar todo")), qPrintable(lectora.join(QLatin1String(", "))));
        QVERIFY(!lectora.contains(QStringLiteral("Select All")));
    }

    void losBotonesEstandarEstanEnEspanol()
    {
        QDialogButtonBox caja(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(caja.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
    }
};

QTEST_MAIN(TstTraduccion)
#include "tst_traduccion.moc"
