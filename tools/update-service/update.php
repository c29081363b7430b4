<?php
// Reference update service of Tolvar Computer XP.
//
// Answers the operations checkVersion and checkVersionINT of the interface
// QZPortType (see update.wsdl) from a small configuration file: update.ini
// beside this script, or the file named by the environment variable
// TOLVAR_UPDATE_CONFIG. The file is read afresh for every request, so a new
// version is announced by editing it. "?wsdl" returns the service
// description with the address this script was reached at.

declare(strict_types=1);

ini_set('soap.wsdl_cache_enabled', '0');

const WSDL_FILE = __DIR__ . '/update.wsdl';

function configPath(): string
{
    $path = getenv('TOLVAR_UPDATE_CONFIG');
    return ($path !== false && $path !== '') ? $path : __DIR__ . '/update.ini';
}

// The configured entry of one product: ['version' => string, 'version_int' => int].
function productEntry(string $prgName): array
{
    $config = @parse_ini_file(configPath(), true, INI_SCANNER_NORMAL);
    if ($config === false) {
        throw new SoapFault('Server', 'Die Konfiguration des Update-Dienstes ist nicht lesbar');
    }
    if (!isset($config[$prgName]) || !is_array($config[$prgName])) {
        throw new SoapFault('Client', 'Unbekanntes Programm "' . $prgName . '"');
    }
    $entry = $config[$prgName];
    $number = isset($entry['version_int']) ? trim((string)$entry['version_int']) : '';
    if (!isset($entry['version']) || preg_match('/^[+-]?[0-9]{1,10}$/', $number) !== 1
        || (int)$number < -2147483648 || (int)$number > 2147483647) {
        throw new SoapFault('Server',
            'Die Konfiguration des Update-Dienstes für "' . $prgName . '" ist unvollständig');
    }
    return ['version' => (string)$entry['version'], 'version_int' => (int)$number];
}

class QZService
{
    public function checkVersion($prgName, $Token): string
    {
        return productEntry((string)$prgName)['version'];
    }

    public function checkVersionINT($prgName, $Token): int
    {
        return productEntry((string)$prgName)['version_int'];
    }
}

// The address of this script as the client reached it.
function ownAddress(): string
{
    $https = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
    $host = $_SERVER['HTTP_HOST'] ?? ($_SERVER['SERVER_NAME'] ?? 'localhost');
    return ($https ? 'https' : 'http') . '://' . $host . ($_SERVER['SCRIPT_NAME'] ?? '/update.php');
}

if (($_SERVER['REQUEST_METHOD'] ?? '') === 'GET') {
    if (!isset($_GET['wsdl'])) {
        http_response_code(405);
        header('Allow: POST');
        header('Content-Type: text/plain; charset=utf-8');
        echo "Update-Dienst: SOAP-Anfragen bitte per POST, die Beschreibung unter ?wsdl\n";
        exit;
    }
    // The description names this script's own address as the endpoint.
    $location = htmlspecialchars(ownAddress(), ENT_QUOTES | ENT_XML1, 'UTF-8');
    $wsdl = preg_replace('/(<soap:address\s+location=")[^"]*(")/', '${1}' . $location . '${2}',
        (string)file_get_contents(WSDL_FILE));
    header('Content-Type: text/xml; charset=utf-8');
    echo $wsdl;
    exit;
}

$server = new SoapServer(WSDL_FILE, ['cache_wsdl' => WSDL_CACHE_NONE, 'encoding' => 'UTF-8']);
$server->setClass(QZService::class);
$server->handle();
