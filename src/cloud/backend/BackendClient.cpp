#include "cloud/backend/BackendClient.h"

#include "core/Log.h"

namespace lumora {

void BackendClient::update(const QString& table, const QJsonObject& values, const QString& column,
                           const QString& value) {
  logLine(QStringLiteral("☁️ Mise à jour de la table %1 (%2 = %3, %4 champ(s)) non envoyée : client du backend pas "
                         "encore relié")
              .arg(table, column, value)
              .arg(values.size()));
}

}  // namespace lumora
