#include "SmallEdition.h"

#include "Model.h"
#include "TestFiles.h"
#include "core/data/Geometry.h"

namespace senvara::edition {

std::map<std::string, std::string> SmallSources()
{
    std::string families;
    const char* keys = "123456789ABCDEFGHIJKLMNOPQ";
    for (int i = 0; i < 26; ++i) {
        families += std::string("family\t") + keys[i] + "\tFamilia " + std::to_string(i + 1) + "\n";
    }
    for (int g = 1; g <= 9; ++g) {
        families += "gm-group\tGrupo " + std::to_string(g) + (g == 6 ? "\t1\t2\t-\n" : "\t-\t-\t-\n");
    }
    for (int g = 1; g <= 9; ++g) {
        families += "gs-group\tGrupo superior " + std::to_string(g) + (g == 6 ? "\tE\t1\t-\n" : "\t-\t-\t-\n");
    }
    families += "gm-other\tH\ngs-other\n";
    std::string pages;
    for (int k = 1; k <= 19; ++k) {
        pages += std::to_string(k) + "\twww.educacion" + std::to_string(k) + ".es/portal\n";
    }
    // 64 places: the first 46 in Andalucía, then one for each other community.
    std::string places;
    for (int p = 1; p <= 64; ++p) {
        const int community = p <= 46 ? 1 : p - 45;
        places += std::to_string(p) + "\t" + std::string(DefaultMapZoneCodes[static_cast<std::size_t>(p - 1)]) + "\t" +
                  std::to_string(community) + "\tLugar " + std::to_string(p) + "\t37.50\t-4.00\n";
    }
    const std::string keys62 = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string districts;
    for (int d = 1; d <= 41; ++d) {
        districts += std::to_string(d) + "\t5" + keys62[static_cast<std::size_t>(d)] + "\tComarca " +
                     std::to_string(d) + "\tCapital\t41.60\t1.80\n";
    }
    districts += "42\t5Z\tCiutat Vella\t41.38\t2.17\n";
    std::string zones;
    for (int z = 1; z <= 28; ++z) {
        zones += std::to_string(z) + "\t8" + keys62[static_cast<std::size_t>(z)] + "\tZona " + std::to_string(z) +
                 "\t40.40\t-3.70\n";
    }
    // One locality a place, with one centre; the Catalan (place 54) and
    // Madrid (place 58) ones carry a district or zone code that begins with
    // their place's key. Ports in three communities (places 1, 47 and 48);
    // a capital of five centres (place 1), a city district of five centres
    // in a place of long localities (place 7) and a locality that fills its
    // seventeen characters (place 2).
    std::string localities;
    std::string prefixes;
    for (int p = 1; p <= 64; ++p) {
        const std::string name = p == 2   ? "Priego de Córdoba"
                                 : p == 7 ? "Málaga-Centro"
                                          : "Localidad " + std::to_string(p);
        localities += std::to_string(p) + "\t" + name + (p == 1 || p == 7 ? "\t9" : "\t1") +
                      (p == 54   ? "\tI1"
                       : p == 58 ? "\t41"
                                 : "\t-") +
                      (p == 1               ? "\tcapital puerto\n"
                       : p == 7             ? "\tdistrito\n"
                       : p == 47 || p == 48 ? "\tpuerto\n"
                                            : "\t-\n");
        prefixes += std::to_string(p) + "\t9" + std::to_string(10 + p % 80) + "\n";
    }
    return {
        {"localidades.tsv", localities},
        {"universidades-grados.tsv",
         "Ingeniería Informática\tUniversidad Complutense de Madrid; Universitat de Barcelona\n"
         "Ciencias de la Actividad Física y del Deporte\tUniversitat de Barcelona\n"},
        {"notas-base.tsv", "# text\tmark\nCiencias de la Actividad Física\t8.6\n"},
        {"prefijos.tsv", prefixes},
        {"oferta.tsv", "GM\tConducción de Actividades en el Medio Natural\tmedia\tcampo\n"
                       "GM\tGestión Administrativa\tgeneral\t-\nGM\tPesca y Transporte Marítimo\tescasa\tpuerto\n"
                       "GS\tDesarrollo de Aplicaciones Web\tmuy común\t-\n"
                       "GS\tAnimación de Actividades Físicas\tcomún\t-\n"
                       "PCPI\tAuxiliar de agricultura\tcomún\tcampo\nPCPI\tAuxiliar de informática\tmuy común\t-\n"},
        {"lugares.tsv", places},
        {"comarcas.tsv", districts},
        {"zonas-madrid.tsv", zones},
        {"familias.tsv", families},
        {"universidades.tsv", "13\tUniversidad Complutense de Madrid\tucm.es\tpublica\n"
                              "9\tUniversitat de Barcelona\tub.edu\tpublica\n"},
        {"comunidades-web.tsv", pages},
        {"dobles.tsv", "group\t1\tUniversidad Complutense de Madrid\n"
                       "member\tIngeniería Informática\tCiencias de la Actividad Física y del Deporte\t7.5\n"
                       "group\t2\tUniversitat de Barcelona\n"},
        {"actividades.tsv", "# code\tname\nA001\tInformática\nA002\tDeporte y ocio\n"},
        {"profesiones.tsv", "A001\t-\tProgramador/a\tProgramar aplicaciones\t-\tambos\n"
                            "A002\tA001\tMonitor/a deportivo/a\tEntrenar a deportistas\tTrabajar en el mar\tambos\n"
                            "A001\t-\tMarinero/a\tTrabajar en el mar\t-\tfp\n"},
        {"cuestionarios/fracortas.tsv", "# código A\tcódigo B\tfrase\nA001\t-\tProgramar aplicaciones\n"
                                        "A002\tA001\tEntrenar a deportistas\nA001\tA002\tTrabajar en el mar\n"},
        {"cuestionarios/fralargas.tsv", "A001\tMe gustaría trabajar con ordenadores.\n"
                                        "A002\tMe gustaría trabajar haciendo deporte.\n"},
        {"areas.txt", "Científica\nArtística\nSanitaria\n"},
        {"materiasp.txt", "Matemáticas II\nFísica\n"},
        {"grupos-grados.txt", "Ingenierías\n"},
        {"fp/requisitos.txt", "Título de Bachiller\nPrueba de acceso\n"},
        {"fp/grado-medio.txt", "family: 1\nheader: Actividades Físicas\nabout: Deporte al aire libre\n"
                               "title: Conducción de Actividades en el Medio Natural\njob: Guía de montaña\n"
                               "module: Desplazamiento por el medio natural\nprofession: Monitor/a deportivo/a\n"
                               "family: 2\nheader: Administración\ntitle: Gestión Administrativa\n"
                               "module: Comunicación empresarial\nprofession: Programador/a\n"
                               "family: H\nheader: |Marítimo-Pesquera\ntitle: Pesca y Transporte Marítimo\n"
                               "module: Navegación\nprofession: Marinero/a\n"},
        {"fp/grado-superior.txt", "family: E\nheader: Informática\ntitle: Desarrollo de Aplicaciones Web\n"
                                  "job: Programador web\nmodule: Programación\nmodule: Bases de datos\n"
                                  "area: 1\narea: 3\nrequirement: Prueba de acceso\nrequirement: Título de Bachiller\n"
                                  "profession: Programador/a\n"
                                  "family: 1\nheader: Deporte\ntitle: Animación de Actividades Físicas\n"
                                  "module: Juegos\narea: 2\nrequirement: Título de Bachiller\n"
                                  "profession: Monitor/a deportivo/a\n"},
        {"grados.tsv", "Ingeniería Informática\t4\tIngenierías\t1\t0\tProgramador/a\tE\t7\tMatemáticas II;Física\n"
                       "Ciencias de la Actividad Física y del Deporte\t3\t-\t2\t3\tMonitor/a deportivo/a\t1\t8\t-\n"},
        {"pcpi.txt", "group: 3***\tAgraria\ngroup: E***\tInformática\ngroup: 0***\tBuscar por lugar\n"
                     "group: ****\tVacío 4\ngroup: ****\tVacío 5\ngroup: ****\tVacío 6\ngroup: ****\tVacío 7\n"
                     "group: ****\tVacío 8\ngroup: ****\tVacío 9\nheading: 3\t   Agraria\n"
                     "programme: 3\tAuxiliar de agricultura\npart1: Siembra y riega\npart2: Cultivos\n"
                     "programme: E\tAuxiliar de informática\npart1: Monta equipos\n"},
        {"certificados.txt", "requirement: 1\tSin requisitos\nrequirement: 2\tGraduado en ESO\n"
                             "requirement: 2\tPrueba de acceso\nrequirement: 2\tCertificado de nivel 2\n"
                             "requirement: 3\tBachiller\nrequirement: 3\tPrueba de grado superior\n"
                             "requirement: 3\tCertificado de nivel 3\nrequirement: M\tMayores de 25\n"
                             "requirement: K\tConocimientos\n"
                             "group: 3*******\tAgraria\ngroup: E*******\tInformática\ngroup: ********\tG3\n"
                             "group: ********\tG4\ngroup: ********\tG5\ngroup: ********\tG6\n"
                             "group: ********\tG7\ngroup: ********\tG8\ngroup: ********\tG9\n"
                             "family: 3\tAgraria\ncertificate: 3\tActividades auxiliares en agricultura\n"
                             "requires: 1\nhours: 270\ndescription: Prepara el terreno y siembra.\n"
                             "family: E\tInformática\ncertificate: E\tMontaje de equipos microinformáticos\n"
                             "requires: 2MK\nhours: 590\ndescription: Monta y repara ordenadores.\n"},
        {"otros.txt", "study:    Enseñanzas artísticas\nstudy: Música\ntext: Conservatorio superior\ntext:\n"
                      "text: Cuatro cursos\n"},
    };
}

Edition CompileSources(const std::map<std::string, std::string>& sources, Problems& problems)
{
    senvara::testing::TempFolder folder;
    for (const auto& [name, text] : sources) {
        folder.write(name, text);
    }
    return CompileEdition(folder.path(), problems);
}

std::string Describe(const Problems& problems)
{
    std::string text;
    for (const auto& p : problems.all()) {
        text += Problems::Format(p) + "\n";
    }
    return text;
}

} // namespace senvara::edition
