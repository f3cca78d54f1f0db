#pragma once
// A player's personal details: marital status, team, place, birth and sign-up dates.

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/DateTime.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct UsuarioTavoLudara {
    enum class EnEstadoCivil : int { NaoDefinido = 0, Solteiro = 1, Casado = 2, Divorciado = 3, Viúvo = 4, Separado = 5 };

    struct UsuarioTavoPais {
        int IdPais = 0;
        std::string Nome;
        UsuarioTavoPais() = default;
        UsuarioTavoPais(int id, std::string nome) : IdPais(id), Nome(std::move(nome)) {}
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoPais, IdPais), LUDARA_JSON_FIELD(UsuarioTavoPais, Nome)};
        }
    };

    struct UsuarioTavoEstado {
        int IdEstado = 0;
        std::string Nome;
        UsuarioTavoEstado() = default;
        UsuarioTavoEstado(int id, std::string nome) : IdEstado(id), Nome(std::move(nome)) {}
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoEstado, IdEstado), LUDARA_JSON_FIELD(UsuarioTavoEstado, Nome)};
        }
    };

    struct UsuarioTavoCidade {
        int IdCidade = 0;
        std::string Nome;
        UsuarioTavoCidade() = default;
        UsuarioTavoCidade(int id, std::string nome) : IdCidade(id), Nome(std::move(nome)) {}
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoCidade, IdCidade), LUDARA_JSON_FIELD(UsuarioTavoCidade, Nome)};
        }
    };

    struct UsuarioTavoEstadoCivil {
        int IdEstadoCivil = 0;
        std::string Nome;
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoEstadoCivil, IdEstadoCivil),
                              LUDARA_JSON_FIELD(UsuarioTavoEstadoCivil, Nome)};
        }
    };

    std::optional<EnEstadoCivil> EstadoCivil;
    std::string Time;
    std::optional<Platform::Json::DateTime> DataNascimento;
    std::optional<UsuarioTavoPais> Pais;
    std::optional<UsuarioTavoEstado> Estado;
    std::optional<UsuarioTavoCidade> Cidade;
    std::string CidadeOutra;
    std::optional<Platform::Json::DateTime> DataCadastro;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoLudara, EstadoCivil),    LUDARA_JSON_FIELD(UsuarioTavoLudara, Time),
                          LUDARA_JSON_FIELD(UsuarioTavoLudara, DataNascimento), LUDARA_JSON_FIELD(UsuarioTavoLudara, Pais),
                          LUDARA_JSON_FIELD(UsuarioTavoLudara, Estado),         LUDARA_JSON_FIELD(UsuarioTavoLudara, Cidade),
                          LUDARA_JSON_FIELD(UsuarioTavoLudara, CidadeOutra),    LUDARA_JSON_FIELD(UsuarioTavoLudara, DataCadastro)};
    }
};

} // namespace Tavo::Ludara
