#pragma once

// One bench for a whole test class of a rail screen: a program folder, the scripted dialogs and one main
// window, made once; the simulated phone started again only when a test asks for another phone or fault
// (or the last one hung up); and between tests the screen closed, the rail rows and the decimal settings
// put back as they were.

#include "Apoio.h"

#include "store/Banco.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

namespace tarsel::teste {

template <typename T> class BancadaRail {
public:
    // `sql` runs on the folder's database at the start and again in every `reinicia`.
    BancadaRail(const QString& nome, QString sql = {})
        : m_sql(std::move(sql))
        , m_bancada(std::make_unique<BancadaTela<T>>(nome, m_sql)) {}

    BancadaTela<T>& operator*() { return *m_bancada; }
    BancadaTela<T>* operator->() { return m_bancada.get(); }

    // The phone `numero` with `falhas`, connected and idle. The running simulator serves when it is that
    // phone with those faults and the link is still up.
    bool telefone(const QString& numero = QStringLiteral("A1778"), const QStringList& falhas = {}) {
        if (m_bancada->sim && m_numero == numero && m_falhas == falhas && ocioso())
            return true;
        if (!desconecta())
            return false;
        m_numero = numero;
        m_falhas = falhas;
        return m_bancada->conecta(numero, falhas);
    }

    // No phone: the link closed and the simulator stopped.
    bool desconecta() {
        Inicial& p = *m_bancada->principal;
        if (p.enlace().Status() == QLatin1String("1"))
            p.Botoes(Botao::Conectar)->click();
        const bool fechado = QTest::qWaitFor([&p] { return p.enlace().Status() == QLatin1String("0"); }, 10000);
        m_bancada->sim.reset();
        m_numero.clear();
        return fechado;
    }

    // Between tests: the screen closed, Master and Combos as the built database has them (then `sql`),
    // no box recorded or queued, no screen active.
    void reinicia() {
        QVERIFY(m_bancada->fecha());
        Banco banco(m_bancada->pasta.banco());
        banco.executa(QStringLiteral("attach database ? as modelo"), {QStringLiteral(TARSEL_CONFIG_MODELO)});
        banco.executaScript(QStringLiteral("delete from Master; insert into Master select * from modelo.Master;"
                                           "delete from Combos; insert into Combos select * from modelo.Combos;"));
        banco.executa(QStringLiteral("detach database modelo"));
        if (!m_sql.isEmpty())
            banco.executaScript(m_sql);
        DialogosRoteiro& d = m_bancada->dialogos;
        d.caixas.clear();
        d.respostas.clear();
        d.entradas.clear();
    }

    // The link idle (connected, no command in course) and no poll left that could still deliver or
    // report anything: nothing more can follow what a test has seen.
    bool quieto() const {
        const Enlace& e = m_bancada->principal->enlace();
        return e.Status() != QLatin1String("3") && !e.Timer1().isActive() && !e.Timer2().isActive();
    }

private:
    bool ocioso() const { return m_bancada->principal->enlace().Status() == QLatin1String("1"); }

    QString m_sql;
    std::unique_ptr<BancadaTela<T>> m_bancada;
    QString m_numero;
    QStringList m_falhas;
};

} // namespace tarsel::teste
