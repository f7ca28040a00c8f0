/*
 * Forwards names and values straight to engine::Shader, keeping no copy and making no check of its
 * own. Callers share one set of globals, so the last write to a name wins and the order of calls
 * between components matters.
 */
#include "presentation/rendering/GGlobalShader.h"

#include "engine/render/Shader.h"

using engine::Shader;

void GGlobalShader::EnableKeyword(std::string_view keyword) { Shader::EnableKeyword(keyword); }
void GGlobalShader::DisableKeyword(std::string_view keyword) { Shader::DisableKeyword(keyword); }
void GGlobalShader::SetGlobalInt(std::string_view name, int value) { Shader::SetGlobalInt(name, value); }
void GGlobalShader::SetGlobalFloat(std::string_view name, float value) { Shader::SetGlobalFloat(name, value); }
void GGlobalShader::SetGlobalVector(std::string_view name, const engine::Vector4& vec) { Shader::SetGlobalVector(name, vec); }
void GGlobalShader::SetGlobalColor(std::string_view name, const engine::Color& color) { Shader::SetGlobalColor(name, color); }
void GGlobalShader::SetGlobalMatrix(std::string_view name, const engine::Matrix4x4& mat) { Shader::SetGlobalMatrix(name, mat); }
void GGlobalShader::SetGlobalTexture(std::string_view name, std::shared_ptr<engine::Texture> tex) {
  // The pointer was taken by value, so it can be moved on without another change of its reference
  // count.
  Shader::SetGlobalTexture(name, std::move(tex));
}
