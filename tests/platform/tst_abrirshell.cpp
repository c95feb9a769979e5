#include "platform/AbrirShell.h"

#include <QWidget>
#include <QtTest>

namespace {
struct Registro : AbrirShell::Abridor {
    QList<QPair<QWidget *, QString>> llamadas;
    bool Abrir(QWidget *p, const QString &d) override
    {
        llamadas.append({p, d});
        return true;
    }
};
}

class TstAbrirShell : public QObject {
    Q_OBJECT
private slots:
    void elDestinoSeVuelveUnaDireccionDelEscritorio_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("url");
        QTest::newRow("help file") << "/opt/ortavel/RimAyuda.txt" << "file:///opt/ortavel/RimAyuda.txt";
        QTest::newRow("path with blanks and shell signs")
            << "/opt/obras de ortavel/a;b $(x).txt" << "file:///opt/obras de ortavel/a;b $(x).txt";
        QTest::newRow("mailto with its blank") << "mailto: editor@ortavel.es" << "mailto:editor@ortavel.es";
        QTest::newRow("web page") << "https://ortavel.es/obras" << "https://ortavel.es/obras";
        QTest::newRow("web page without scheme") << "www.ortavel.es" << "https://www.ortavel.es";
        QTest::newRow("relative path is refused") << "RimAyuda.txt" << "";
        QTest::newRow("empty mail address is refused") << "mailto: " << "";
        QTest::newRow("other schemes are refused") << "javascript:alert(1)" << "";
    }
    void elDestinoSeVuelveUnaDireccionDelEscritorio()
    {
        QFETCH(QString, destino);
        QFETCH(QString, url);
        const QUrl u = AbrirShell::UrlDe(destino);
        if (url.isEmpty())
            QVERIFY(!u.isValid());
        else
            QCOMPARE(u.toString(QUrl::PrettyDecoded), url);
    }

    void lasPruebasRegistranLaLlamadaEnVezDeAbrir()
    {
        Registro r;
        QWidget dueno;
        AbrirShell::Instalar(&r);
        AbrirShell::Abrir(&dueno, QStringLiteral("/tmp/LeyAyuda.txt"));
        AbrirShell::Instalar(nullptr);
        QCOMPARE(r.llamadas.size(), 1);
        QCOMPARE(r.llamadas[0].first, &dueno);
        QCOMPARE(r.llamadas[0].second, QStringLiteral("/tmp/LeyAyuda.txt"));
    }
};

QTEST_MAIN(TstAbrirShell)
#include "tst_abrirshell.moc"
