#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>

class QLabel;

namespace tarsel {

struct VistaChip;

// A chip screen's own table of which field shows which line of its reading: the field of the line's
// reading, the fields that repeat it, and the field of its deviation in percent. The screen fills it as it
// lays its fields out; the reading itself knows no fields.
class CamposChip {
public:
    // `leitura` shows the reading of the line `linha`; `desvio`, when given, its deviation.
    void liga(const QString& linha, QLabel* leitura, QLabel* desvio = nullptr);
    // `copia` repeats the reading of `linha` while the line has one.
    void copia(const QString& linha, QLabel* copia);

    QLabel* leitura(const QString& linha) const { return m_leituras.value(linha); }
    QLabel* desvio(const QString& linha) const { return m_desvios.value(linha); }
    QList<QLabel*> copias(const QString& linha) const { return m_copias.values(linha); }

    // What a report takes: the captions as the fields show them now, and which of the pass icons `ok` show.
    VistaChip vista(const QMap<int, QLabel*>& ok) const;

private:
    QMap<QString, QLabel*> m_leituras;
    QMap<QString, QLabel*> m_desvios;
    QMultiMap<QString, QLabel*> m_copias;
};

} // namespace tarsel
