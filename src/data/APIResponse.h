#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/json/JsonRecord.h"

namespace data {

enum class APIStatus { OK = 0, ERROR = 1 };

// One answer of the app's web API.
template <class T>
struct APIResponse {
  APIStatus Status = APIStatus::OK;
  std::string Message;
  std::optional<T> Data;
};

// How an answer's "Data" member becomes a T; specialised per record type.
template <class T>
struct APIDataReader;

// Maps an answer body; throws std::runtime_error when it is not an answer.
template <class T>
APIResponse<T> parseAPIResponse(const std::string& body) {
  auto json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("The answer is not a JSON object");
  platform::json::JsonRecord record(json);
  APIResponse<T> response;
  if (const auto* status = record.member("Status")) {
    if (status->is_number_integer() && (*status == 0 || *status == 1))
      response.Status = static_cast<APIStatus>(status->get<int>());
    else if (status->is_string() && (*status == "OK" || *status == "ERROR"))
      response.Status = *status == "OK" ? APIStatus::OK : APIStatus::ERROR;
    else
      throw std::runtime_error("The answer's Status is not an APIStatus");
  }
  response.Message = record.getString("Message");
  if (const auto* dataMember = record.member("Data")) response.Data = APIDataReader<T>::read(*dataMember);
  return response;
}

}  // namespace data
