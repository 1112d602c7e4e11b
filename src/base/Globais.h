#pragma once

#include <QSet>
#include <QString>
#include <functional>

namespace tarsel {

// State shared by the whole program, created at start and living until the process ends.
struct Globais {
    QString PastaPrograma;   // the executable's folder
    QString CaminhoBanco;    // PastaPrograma + "Config.tsl"
    QString Versao;          // "2.42"
    QString TituloPrincipal; // "Voltrace Tarsel v." + Versao
    quint8 IdiomaAtual = 0;  // 1 Portuguese, 2 English, 3 Spanish; 0 until loaded

    // Screen-open flags: a window's name is here while it is open.
    QSet<QString> telasAbertas;
    bool telaAberta(const QString& nome) const { return telasAbertas.contains(nome); }
    void marcaTela(const QString& nome, bool aberta);

    // Text of the main window's port list at the moment of asking (message texts carry it).
    std::function<QString()> textoPorta;
    QString portaAtual() const { return textoPorta ? textoPorta() : QString(); }
};

Globais& globais();

// One of three fixed texts by the current language (English until a language is loaded). For the
// few texts that live outside the translation tables, such as run-time error descriptions.
QString PorIdioma(const char* pt, const char* en, const char* es);

inline const QString VersaoPrograma = QStringLiteral("2.42");
inline const QString NomeBanco = QStringLiteral("Config.tsl");
inline const QString NomeBancoUsuario = QStringLiteral("User.tsl");

} // namespace tarsel
