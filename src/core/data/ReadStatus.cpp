#include "core/data/ReadStatus.h"

#include <utility>

namespace senvara {

std::string MissingFileMessage(std::string_view name)
{
    return "Faltan ficheros (" + std::string(name) + "). Vuelva a instalar el programa";
}

ReadError InputOutputError(std::string_view name, std::string_view detail)
{
    return {ReadErrorKind::InputOutput, std::string(name),
            "Error de entrada/salida en el fichero " + std::string(name) + ": " + std::string(detail)};
}

ReadError ShortFileError(std::string_view name, std::size_t needed, std::size_t present)
{
    return InputOutputError(name, "est\xE1 incompleto (faltan datos: se necesitan " + std::to_string(needed) +
                                      " bytes y tiene " + std::to_string(present) + ")");
}

ReadError TooManyLinesError(std::string_view name, std::size_t limit)
{
    return {ReadErrorKind::Range, std::string(name),
            "Error de rango: el fichero " + std::string(name) + " pasa del l\xEDmite de " + std::to_string(limit)};
}

ReadError OutOfRangeError(std::string_view name, std::size_t line, std::string_view what)
{
    return {ReadErrorKind::Range, std::string(name),
            "Error de rango en el fichero " + std::string(name) + ", l\xEDnea " + std::to_string(line) + ": " +
                std::string(what)};
}

ReadError ConversionError(std::string_view name, std::size_t line, std::string_view field)
{
    std::string message = "'";
    message.append(field);
    message += "' no es un valor entero v\xE1lido (fichero ";
    message.append(name);
    message += ", l\xEDnea " + std::to_string(line) + ")";
    return {ReadErrorKind::Conversion, std::string(name), std::move(message)};
}

} // namespace senvara
