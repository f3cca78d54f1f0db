#include "account/records/UsuarioEstatisticas.h"

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {

UsuarioEstatisticas::EstatisticaItem::EstatisticaItem(const EstatisticasResult& data)
    : Tipo(static_cast<EnTipoEstatisticaItem>(data.id_estatistica)),
      Valor(data.nu_valor ? std::to_string(*data.nu_valor) : "0") {}

// An item that arrives without "data" is built from an empty one (type 0, value "0") rather
// than refused, so one odd row cannot cost the player the whole statistics page.
UsuarioEstatisticas::EstatisticaItem UsuarioEstatisticas::EstatisticaItem::JsonConstruct(Platform::Json::ObjectReader& reader) {
    std::optional<EstatisticasResult> data;
    reader.Read("data", data);
    return EstatisticaItem(data.value_or(EstatisticasResult{}));
}

} // namespace Tavo::Ludara
